#pragma once
// An enemy of the battle.
// Shell: it records what the test tools and skills set on it; its behaviour comes with the battle.
#include <string>
#include <vector>

#include "game/battle/RoleBase.h"

namespace game {

class Enemy : public RoleBase {
public:
    struct AddedBuff {
        RoleBase* caster;
        int buffId;
        float addTime;
    };

    virtual bool IsNormal() const { return false; }
    void AddBuff(RoleBase* caster, int buffId, float addTime = 0.f) {
        Buffs.push_back({caster, buffId, addTime});
    }
    void SetDefenseDurability(int durability) { DefenseDurability = durability; }
    void SetEnemyCanKnockDown(bool isKnockDown) { CanKnockDown = isKnockDown; }

    int MonsterId = 0;
    std::vector<AddedBuff> Buffs;
    int DefenseDurability = 0;
    bool CanKnockDown = true;
};

// A normal enemy: the kind the test keys dress up with visual variants.
class NormalEnemy : public Enemy {
public:
    bool IsNormal() const override { return true; }
    void SetVariant(bool isOpen, int variantIndex) {
        VariantOpen = isOpen;
        VariantIndex = variantIndex;
    }

    bool VariantOpen = false;
    int VariantIndex = -1;
};

} // namespace game
