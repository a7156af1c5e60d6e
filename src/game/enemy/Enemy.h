#pragma once
// Every enemy: a targetable object of the "Enemy" group. The enemy families (normal, special, elite and
// boss), their state machines and behaviour trees, their hits, deaths and skills come with the enemies;
// this layer holds what the battle tools set on an enemy already.
#include "game/enemy/EnemyData.h"
#include "game/entity/TargetableObject.h"

namespace game {

class Enemy : public TargetableObject {
public:
    const std::shared_ptr<EnemyData>& GetEnemyData() const { return m_EnemyData; }
    int MonsterId() const { return m_EnemyData ? m_EnemyData->MonsterId() : 0; }

    void SetDefenseDurability(int durability) { DefenseDurability = durability; }
    void SetEnemyCanKnockDown(bool isKnockDown) { CanKnockDown = isKnockDown; }

    int DefenseDurability = 0;
    bool CanKnockDown = true;

protected:
    void OnShow(const std::any& userData) override;

    std::shared_ptr<EnemyData> m_EnemyData;
};

// A normal enemy: the kind the test keys dress up with visual variants.
class NormalEnemy : public Enemy {
public:
    void SetVariant(bool isOpen, int variantIndex) {
        VariantOpen = isOpen;
        VariantIndex = variantIndex;
    }

    bool VariantOpen = false;
    int VariantIndex = -1;
};

} // namespace game
