#pragma once
// The base of the enemy skills' action tasks. The action of a skill follows its set-up task in the
// tree's branch and links it through the field skillData ({"task": id} naming the set-up task's id):
// it plays the skill's timeline on the set-up task's fields and hits through its SkillDamage.
//
// However the action ends, with its own result or because its tree leaves it, the end hook puts the
// enemy's play speed back to 1, so a skill that slowed or sped its clips never leaves the enemy's
// other clips so. A family adds its own end work in OnSkillEnd.
#include "behavior/Task.h"

namespace game {

class Enemy;

class EnemySkillActionBase : public bt::Action {
public:
    void OnEnd() final;

protected:
    virtual void OnSkillEnd() {}
    // The enemy that runs the tree; null without one.
    Enemy* OwnerEnemy() const;
};

template <class TSetUp> class EnemySkillAction : public EnemySkillActionBase {
public:
    void Describe(bt::FieldBinder& b) override { b.Link("skillData", skillData); }

    TSetUp* skillData = nullptr;
};

} // namespace game
