/*
 * Turns the conditions of the game-basic row into unlock flags. Init subscribes the two handlers,
 * stores the row and runs the first check; later each stage pass or level-up that did not fail
 * runs FunctionUnlockCheck again. That method hands each flag with its condition to Check, which
 * skips flags already true and leaves the decision to UnlockCheck. Nothing here sets a flag back
 * to false.
 */
#include "game/menu/FunctionUnlockManager.h"

#include <string>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/heroes/PlayerManager.h"
#include "game/menu/ChapterManager.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

constexpr size_t LevelConditionLength = 1;
constexpr size_t StageConditionLength = 3;

} // namespace

void FunctionUnlockManager::Init() {
    const fw::EventHandler stagePass = fw::EventHandler::Of(this, &FunctionUnlockManager::OnStagePass);
    const fw::EventHandler levelUp = fw::EventHandler::Of(this, &FunctionUnlockManager::OnPlayerLevelUp);
    // Removing the handler first keeps a repeated Init from leaving it subscribed twice, which
    // would run every check twice per event.
    UnsubscribeGameEvent(DBChapterStagePassEvent::EventId(), stagePass);
    SubscribeGameEvent(DBChapterStagePassEvent::EventId(), stagePass);
    UnsubscribeGameEvent(DBPlayerLevelUpEvent::EventId(), levelUp);
    SubscribeGameEvent(DBPlayerLevelUpEvent::EventId(), levelUp);
    m_DrGameBasic = &DataTableUtility::GetDRGameBasic();
    FunctionUnlockCheck();
}

void FunctionUnlockManager::Clear() {
    UnsubscribeGameEvent(DBChapterStagePassEvent::EventId(),
                         fw::EventHandler::Of(this, &FunctionUnlockManager::OnStagePass));
    UnsubscribeGameEvent(DBPlayerLevelUpEvent::EventId(),
                         fw::EventHandler::Of(this, &FunctionUnlockManager::OnPlayerLevelUp));
}

void FunctionUnlockManager::FunctionUnlockCheck() {
    // The row is stored only in Init, so a check asked for earlier leaves all flags as they are.
    if (m_DrGameBasic == nullptr) return;
    const DRGameBasic& row = *m_DrGameBasic;
    Check(IsFirstChargeUnlock, "首充", row.FirstChargeUnlock());
    Check(IsRelicUnlock, "招募", row.RecruitUnlock());
    Check(IsShopUnlock, "商店", row.ShopUnlock());
    Check(IsTaskUnlock, "任务", row.TaskUnlock());
    Check(IsRoleUnlock, "角色", row.RoleUnlock());
    Check(IsWeaponUnlock, "武器养成", row.WeaponUnlock());
    Check(IsHardModeUnlock, "困难模式功能", row.HardModeUnlock());
    Check(IsAdBoxUnlock, "广告宝箱", row.AdBoxUnlock());
    Check(IsAdShopUnlock, "广告商店", row.AdGiftUnlock());
    Check(IsAdventureUnlock, "日常本", row.AdventureUnlock());
    Check(IsSigninUnlock, "签到", row.SigninUnlock());
    Check(IsTrialLandShopUnlock, "试炼之路商店", row.TrialLandShopUnLock());
    Check(IsVipUnlock, "VIP", row.VipUnlock());
    Check(IsRandEventUnlock, "战场随机事件", row.RandEventUnlock());
}

void FunctionUnlockManager::Check(bool& flag, const char* label, const std::vector<int>& condition) {
    if (flag) return;
    // The flag is written before the event fires, so a listener that reads it during the event
    // sees the new value.
    flag = UnlockCheck(label, condition);
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::UpdateMenuUnlock, {}));
}

bool FunctionUnlockManager::UnlockCheck(const char* functionName,
                                        const std::vector<int>& unlockConditions) const {
    bool holds = false;
    // The length of the list selects the kind of condition: {5} holds from player level 5 up, {1,
    // 2, 3} asks for stage 3 of chapter 2 on difficulty 1. An empty list or another length leaves
    // holds false.
    if (unlockConditions.size() == LevelConditionLength) {
        holds = PlayerManager::Instance().GetPlayerLevel() >= unlockConditions[0];
    } else if (unlockConditions.size() == StageConditionLength) {
        const int difficulty = unlockConditions[0];
        const int required =
            DataTableUtility::GetDRChapterStage(unlockConditions[1], unlockConditions[2], difficulty).Id();
        // Passing a later stage also satisfies the condition, because ids are compared with >=;
        // this relies on stage ids rising with progress within a difficulty.
        holds = ChapterManager::Instance().GetPassHighestStageId(difficulty) >= required;
    }
    if (holds) fw::Log::Warning(std::string(functionName) + "解锁！");
    return holds;
}

void FunctionUnlockManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    // Only FAILURE is turned away; any other result counts as a pass and triggers the check.
    if (static_cast<const DBChapterStagePassEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE)
        return;
    FunctionUnlockCheck();
}

void FunctionUnlockManager::OnPlayerLevelUp(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBPlayerLevelUpEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE) return;
    FunctionUnlockCheck();
}

} // namespace game
