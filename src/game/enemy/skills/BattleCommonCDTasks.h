#pragma once
// The tree tasks of the battle's common skill cooldown: a condition that it is over, and an action that
// starts it again.
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"

namespace game {

class IsBattleCommonCDOver : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
};

class ResetBattleCommonCDAction : public bt::Action {
public:
    bt::Status OnUpdate() override;
};

void RegisterBattleCommonCDTasks(bt::TaskRegistry& tasks);

} // namespace game
