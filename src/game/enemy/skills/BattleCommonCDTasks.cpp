/*
 * Both tasks act on the single BattleCommonCDManager instance and keep no state, so all trees
 * using them share one cooldown. The condition fails while it runs rather than waiting.
 */
#include "game/enemy/skills/BattleCommonCDTasks.h"

#include "game/entity/BattleTimerManager.h"

namespace game {

bt::Status IsBattleCommonCDOver::OnUpdate() {
    return BattleCommonCDManager::Instance().IsCommonCDOver() ? bt::Status::Success : bt::Status::Failure;
}

bt::Status ResetBattleCommonCDAction::OnUpdate() {
    BattleCommonCDManager::Instance().ResetCD();
    return bt::Status::Success;
}

void RegisterBattleCommonCDTasks(bt::TaskRegistry& tasks) {
    tasks.Register<IsBattleCommonCDOver>("GameMain.IsBattleCommonCDOver");
    tasks.Register<ResetBattleCommonCDAction>("GameMain.ResetBattleCommonCDAction");
}

} // namespace game
