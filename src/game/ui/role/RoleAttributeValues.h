#pragma once
// The attribute values the hero screens compare, read from an attribute bag (0 for a kind it lacks).
#include "game/heroes/AttributeTypeEnum.h"
#include "game/heroes/VOAttributeInfo.h"

namespace game::roleattr {

inline float ValueOf(const VOAttributeInfo& info, AttributeTypeEnum type) {
    return info.HasValue(type) ? info.GetValue(type) : 0.f;
}

struct Values {
    float attack = 0.f;
    float attackSpeed = 0.f;
    float hp = 0.f;
    float defense = 0.f;

    static Values Of(const VOAttributeInfo& info) {
        return {ValueOf(info, AttributeTypeEnum::ATTACK), ValueOf(info, AttributeTypeEnum::ATTACK_SPEED),
                ValueOf(info, AttributeTypeEnum::HP), ValueOf(info, AttributeTypeEnum::DEFENSE)};
    }
};

} // namespace game::roleattr
