#pragma once
// The action half of an enemy skill: it plays what its set-up task prepared. The tree file links the two
// through one tree variable: the set-up task names it in its field "SkillTask", the action task in its
// field "skillData" (both {"var": name}); the action reads the set-up task it names when it starts, so
// the fields of a run stay on the set-up task until its next start.
#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"

namespace game {

template <class SetUp> class EnemySkillActionTask : public bt::Action {
public:
    void Describe(bt::FieldBinder& b) override { b.Shared("skillData", m_Link); }

    // The linked set-up task (a test may set it directly); null when the tree links none of this kind.
    SetUp* skillData = nullptr;

protected:
    // The set-up task as linked now.
    SetUp* Linked() {
        if (EnemySkillBaseAction* linked = m_Link.Value()) skillData = dynamic_cast<SetUp*>(linked);
        return skillData;
    }

private:
    bt::SharedVar<EnemySkillBaseAction*> m_Link;
};

} // namespace game
