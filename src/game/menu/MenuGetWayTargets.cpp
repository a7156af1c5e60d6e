/*
 * Answers the get-way jumps by passing each question or request on to the manager or form behind
 * it; the object holds no data of its own. The queries only read, the open calls bring up a form
 * through the UI component or a manager, and the mall call writes its two targets into
 * MallManager. OpenChapterBattle does the most: it checks energy, difficulty and stage in turn and
 * stops at the first that fails.
 */
#include "game/menu/MenuGetWayTargets.h"

#include <any>
#include <optional>
#include <string>

#include "framework/DataNodeComponent.h"
#include "game/activities/DailyMissionManager.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/DailyMissionType.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/MenuReadyBattleFormData.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIExtension.h"

namespace game {

namespace {

constexpr int HardDifficulty = 2;

} // namespace

void MenuGetWayTargets::Install() {
    static std::optional<MenuGetWayTargets> installed;
    // The old object is destroyed before the new one is built, so its destructor cannot undo what
    // the new constructor sets up. The static optional then holds that single instance until the
    // next call or the end of the process.
    installed.reset();
    installed.emplace();
}

bool MenuGetWayTargets::IsUnlocked(GetWayFunction function) const {
    const FunctionUnlockManager& unlocks = FunctionUnlockManager::Instance();
    // There is no default case: a value outside the listed ones falls out of the switch and reads
    // as locked.
    switch (function) {
    case GetWayFunction::HardMode:
        return unlocks.IsHardModeUnlock();
    case GetWayFunction::Task:
        return unlocks.IsTaskUnlock();
    case GetWayFunction::OffLine:
        return unlocks.IsOffLineUnlock();
    case GetWayFunction::Shop:
        return unlocks.IsShopUnlock();
    case GetWayFunction::BattlePass:
        return unlocks.IsBattlePassUnlock();
    case GetWayFunction::BattlePassStar:
        return unlocks.IsBattlePass_Star_Unlock();
    case GetWayFunction::Sidebar:
        return unlocks.IsSidebarUnlock();
    case GetWayFunction::LushBenefitPackage:
        return unlocks.IsLBPUnlock();
    case GetWayFunction::Signin:
        return unlocks.IsSigninUnlock();
    case GetWayFunction::DaricGift:
        return unlocks.IsDaricGiftUnlock();
    case GetWayFunction::Vip:
        return unlocks.IsVipUnlock();
    case GetWayFunction::FirstCharge:
        return unlocks.IsFirstChargeUnlock();
    case GetWayFunction::OmegaGift:
        return unlocks.IsOmegaGiftUnlock();
    }
    return false;
}

bool MenuGetWayTargets::IsUnLockFunc(int uiFormId) const {
    return FunctionUnlockManager::Instance().IsUnLockFunc(uiFormId);
}

bool MenuGetWayTargets::HasFirstGift(int giftId) const {
    return MallManager::FirstGift().HasFirstGift(giftId);
}

int MenuGetWayTargets::DailyMissionState(int missionId) const {
    return DailyMissionManager::Instance().GetDailyMissionInfo(missionId).State;
}

bool MenuGetWayTargets::OpenChapterBattle(int difficulty) {
    fw::UIComponent* ui = GameEntry::UI();
    // Energy comes first, so a player short of energy gets the energy form even when hard mode is
    // locked as well. Both refusals come before SwitchDiff and so leave the selected difficulty as
    // it was.
    if (!BattleEnergyManager::Instance().IsEnoughEnergy(DailyMissionType::NONE)) {
        UIExtension::OpenUIForm(ui, UIFormId::BattleEnergyForm, std::any(DailyMissionType::NONE));
        return false;
    }
    if (difficulty == HardDifficulty && !IsUnlocked(GetWayFunction::HardMode)) {
        CommonUtilityUI::FlyUI_UnLock_Text(DataTableUtility::GetDRGameBasic().HardModeUnlock());
        return false;
    }
    ChapterManager& chapters = ChapterManager::Instance();
    // The switch has to precede the lookup, because the stage is searched with the difficulty read
    // back from ChapterManager. When no stage is found, no battle form opens and the answer is
    // false.
    chapters.SwitchDiff(difficulty);
    const std::optional<VOStageInfo> stage = chapters.GetUnlockedHighestStageInfo(chapters.GetSelectDiff());
    if (!stage) return false;
    MenuReadyBattleFormData data;
    data.BattleMode = BattleModeEnum::CHAPTER;
    data.StageInfo = *stage;
    UIExtension::OpenUIForm(ui, UIFormId::MenuReadyBattleForm, std::any(data));
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode())
        nodes->SetData("CurrentBattleMode", fw::Variable(std::string("CHAPTER")));
    return true;
}

void MenuGetWayTargets::OpenDailyMissionDetails(int missionId) {
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::DailyMissionDetailsForm,
                            std::any(DailyMissionManager::Instance().GetDailyMissionInfo(missionId)));
}

void MenuGetWayTargets::SetMallTarget(int showTarget, int rolePanelTarget) {
    MallManager& mall = MallManager::Instance();
    mall.ShowTarget = showTarget;
    mall.ShowRolePanelTarget = rolePanelTarget;
}

void MenuGetWayTargets::OpenPermanentAdForm(int perType) {
    PermanentManager::Instance().OpenUiPermanentAdForm(perType);
}

void MenuGetWayTargets::OpenDaricGift(bool autoBuy) {
    MallManager::AdVideoExchangeGift().OpenDaricGift(autoBuy);
}

void MenuGetWayTargets::OpenMenuPage(MenuPanelIndexEnum page) {
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::MenuForm, std::any(page));
}

} // namespace game
