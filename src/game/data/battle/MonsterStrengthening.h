#pragma once
// A monster's base attributes in the stage being played: the monster row's values times the factors of
// the stage's difficulty row.
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRStageDifficulty.h"

namespace game {

class MonsterStrengthening {
public:
    struct Attributes {
        float AttackSpeed = 0.f;
        float Attack = 0.f;
        // Walking and running speed stay as the monster row gives them.
        float MoveSpeed = 0.f;
        float RunSpeed = 0.f;
        float Defense = 0.f;
        float Shield = 0.f;
        float CritRate = 0.f;
        float CritBoost = 0.f;
        float CritResist = 0.f;
        float MaxHp = 0.f;
        float Hp = 0.f;
        // The move-speed multiple of the strengthening layer.
        float MoveSpeedMultiple = 1.f;
    };

    // With the monster row's own health as maximum and current health.
    static Attributes Apply(const DRMonsterBase& monster, const DRStageDifficulty& difficulty);
    // With explicit maximum and current health (an enemy made with its own health values).
    static Attributes Apply(const DRMonsterBase& monster, const DRStageDifficulty& difficulty, float maxHp,
                            float hp);
};

} // namespace game
