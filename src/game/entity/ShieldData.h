#pragma once
// A shield: a pool of points in front of its owner's HP, of one type. FROST shields blast the monsters
// around when they break, JESSYCA shields heal their owner, DECAY shields lose a share of their points
// at every interval; a positive lifeDuration makes a shield expire.
#include <memory>

#include "engine/core/EnumTraits.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/DamageInfo.h"

namespace game {

class TargetableObject;

enum class ShieldTypeEnum { COMMON = 0, FROST = 1, DECAY = 2, DARIC = 3, ORISSA = 4, JESSYCA = 5 };

class ShieldData {
public:
    // Every field copied; the blast record through DamageInfo::CopySelf.
    std::shared_ptr<ShieldData> CopySelf() const;

    ShieldTypeEnum type = ShieldTypeEnum::COMMON;
    int numberMax = 0;
    int number = 0;
    // The blast of a FROST shield when it breaks: a record without attacker unless set.
    std::shared_ptr<DamageInfo> damage = std::make_shared<DamageInfo>();
    float lifeDuration = 0.f;
    float lifeTimer = 0.f;
    float decayInterval = 0.f;
    float decayIntervalTimer = 0.f;
    // Percent of numberMax lost per decay step.
    float decayIntervalValue = 0.f;
    int brokenAddHp = 0;
    // Set by the targetable object the shield is added to.
    fw::EntityHandle<TargetableObject> owner;
};

} // namespace game

ENGINE_ENUM_TRAITS(game::ShieldTypeEnum, COMMON, FROST, DECAY, DARIC, ORISSA, JESSYCA)
