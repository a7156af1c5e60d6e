#pragma once
// Small records of function unlocks: the data of an unlock's fly-in animation (the component that
// flies, its icon and where it lands), and a function with the level that unlocks it.
#include <string>

#include "engine/math/Vector2.h"
#include "game/heroes/FuncitonBtnEnum.h"

namespace uikit {
class GComponent;
}

namespace game {

struct VOFunctionUnlockAniData {
    uikit::GComponent* Root = nullptr;
    std::string Icon;
    engine::Vector2 Target;
};

struct VOFunctionUnlockInfo {
    VOFunctionUnlockInfo(FuncitonBtnEnum functionType, int limitLevel)
        : FunctionType(functionType), LimitLevel(limitLevel),
          FunctionName("FunctionName" + std::to_string(static_cast<int>(functionType))),
          FunctionIcon("function_" + std::to_string(static_cast<int>(functionType))) {}

    FuncitonBtnEnum FunctionType;
    int LimitLevel;
    // The localization key of the function's name and the icon's item name.
    std::string FunctionName;
    std::string FunctionIcon;
};

} // namespace game
