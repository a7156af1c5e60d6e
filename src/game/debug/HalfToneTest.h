#pragma once
// Half-tone test: sets "_Num".
#include "engine/Behaviour.h"

namespace game {

class HalfToneTest : public engine::Behaviour {
public:
    static constexpr const char* NumProperty = "_Num";
    float num = 0.f;
};

} // namespace game
