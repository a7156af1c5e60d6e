#pragma once
// The data of an unlock's fly-in animation: the component that flies, its icon and where it lands.
#include <string>

#include "engine/math/Vector2.h"

namespace uikit {
class GComponent;
}

namespace game {

struct VOFunctionUnlockAniData {
    uikit::GComponent* Root = nullptr;
    std::string Icon;
    engine::Vector2 Target;
};

} // namespace game
