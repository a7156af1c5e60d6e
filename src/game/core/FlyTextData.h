#pragma once
// One floating combat text as it waits and flies: its kind, colour, text and the object it rises over.
#include <string>

#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "game/core/FlyTextTypeEnum.h"

namespace game {

enum class FlyTextColorEnum { RED = 0, GREEN = 1, YELLOW = 2, WHITE = 3, GOLD = 4 };

struct FlyTextData {
    FlyTextTypeEnum FlyTextType = FlyTextTypeEnum::ADD;
    FlyTextColorEnum FlyTextColor = FlyTextColorEnum::WHITE;
    // Carried for the callers; no item reads it.
    int SizeType = 0;
    std::string FlyText;
    engine::Ref<engine::Transform> TargetTrans;
    // +1 drifts right, -1 left; set when a damage number is placed.
    int FlyDirection = 1;
};

} // namespace game

ENGINE_ENUM_TRAITS(game::FlyTextColorEnum, RED, GREEN, YELLOW, WHITE, GOLD)
