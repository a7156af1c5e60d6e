/*
 * Derives the unlock flags of the features from the conditions in the game-basic row. Init
 * subscribes to the two progress events, takes the row and runs the first check; each later event
 * whose response did not fail runs the same check again. A run walks a table generated from the
 * header's macro list, skips the flags already true and judges the others with UnlockCheck.
 * Results are written through Store, which also tells the menu, except for the battle-pass lines,
 * which write their flag directly.
 */
#include "game/campaign/FunctionUnlockManager.h"

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/heroes/PlayerManager.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

constexpr size_t LevelConditionLength = 1;
constexpr size_t StageConditionLength = 3;

// Each row of the list expands to +1, so the sum 0 +1 +1 ... is the number of rows. Adding or
// removing a row stops the build until the 36 is changed with it.
#define GAME_FUNCTION_UNLOCK_COUNT(property, field, column, label, kind) +1
// One check per flag of the menu, the battle pass's three lines, the skill option and the random events.
static_assert(0 GAME_FUNCTION_UNLOCK_CHECKS(GAME_FUNCTION_UNLOCK_COUNT) == 36);
#undef GAME_FUNCTION_UNLOCK_COUNT

} // namespace

// One row of the list as data: which flag to write, which column of the game-basic row to read,
// the name to log and how to store. The member pointers let RunCheck treat the flags alike without
// a branch per feature.
struct FunctionUnlockManager::Check {
    bool FunctionUnlockManager::*field;
    const std::vector<int>& (DRGameBasic::*condition)() const;
    const char* label;
    CheckKind kind;
};

const std::vector<FunctionUnlockManager::Check>& FunctionUnlockManager::Checks() {
#define GAME_FUNCTION_UNLOCK_CHECK(property, field, column, label, kind)                                     \
    Check{&FunctionUnlockManager::field, &DRGameBasic::column, label, CheckKind::kind},
    // Built on the first call and kept, in the order of the macro list, which is therefore the
    // order of the checks.
    static const std::vector<Check> checks = {GAME_FUNCTION_UNLOCK_CHECKS(GAME_FUNCTION_UNLOCK_CHECK)};
#undef GAME_FUNCTION_UNLOCK_CHECK
    return checks;
}

FunctionUnlockManager::~FunctionUnlockManager() = default;

void FunctionUnlockManager::Init() {
    const fw::EventHandler stagePass = fw::EventHandler::Of(this, &FunctionUnlockManager::OnStagePass);
    const fw::EventHandler levelUp = fw::EventHandler::Of(this, &FunctionUnlockManager::OnPlayerLevelUp);
    // Removing first keeps a single subscription per event when Init runs again without a Clear
    // between.
    UnsubscribeGameEvent(DBChapterStagePassEvent::EventId(), stagePass);
    SubscribeGameEvent(DBChapterStagePassEvent::EventId(), stagePass);
    UnsubscribeGameEvent(DBPlayerLevelUpEvent::EventId(), levelUp);
    SubscribeGameEvent(DBPlayerLevelUpEvent::EventId(), levelUp);
    // The row has to be in place before the check, which returns at once while it is null.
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
    if (m_DrGameBasic == nullptr) return;
    for (const Check& check : Checks())
        RunCheck(check);
}

void FunctionUnlockManager::RunCheck(const Check& check) {
    bool& flag = this->*check.field;
    if (flag) return;
    const bool unlocked = UnlockCheck(check.label, ((*m_DrGameBasic).*check.condition)());
    // A Notify flag is stored even when it stays false, and that announces too: a run with
    // everything locked fires 31 menu updates, one for each Notify row.
    if (check.kind != CheckKind::BattlePass) {
        Store(flag, unlocked, check.kind);
        return;
    }
    // Read before the line is stored, so the entry is switched on and announced once. If the star
    // line opens first, the menu is told; when the skill line opens later, only its own flag
    // changes.
    const bool wasOpen = m_IsBattlePassUnlock;
    flag = unlocked;
    if (!wasOpen && unlocked) SetIsBattlePassUnlock(true);
}

// The generated setters end here as well. Setting a flag back to false makes RunCheck judge it
// again at the next run.
void FunctionUnlockManager::Store(bool& field, bool value, CheckKind kind) {
    field = value;
    if (kind == CheckKind::Notify)
        FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::UpdateMenuUnlock, {}));
}

bool FunctionUnlockManager::UnlockCheck(const std::string& functionName,
                                        const std::vector<int>& unlockConditions) const {
    bool holds = false;
    // The length alone tells the kind of condition. [5] holds from player level 5 on; [1, 2, 3]
    // holds once the highest stage passed on difficulty 1 has at least the id of chapter 2, stage
    // 3. An empty list or one of another length stays false without an error in the log.
    if (unlockConditions.size() == LevelConditionLength) {
        holds = PlayerManager::Instance().GetPlayerLevel() >= unlockConditions[0];
    } else if (unlockConditions.size() == StageConditionLength) {
        const int difficulty = unlockConditions[0];
        holds = ChapterManager::Instance().GetPassHighestStageId(difficulty) >=
                GetUnlockStageId(unlockConditions);
    }
    if (holds) fw::Log::Warning(functionName + "解锁！");
    return holds;
}

bool FunctionUnlockManager::IsUnLockFunc(int uiFormId) const {
    // A number that matches none of the listed forms falls to the default and stays closed, so a
    // new feature form needs a case here besides its row in the list.
    switch (static_cast<UIFormId>(uiFormId)) {
    case UIFormId::MenuForm:
    case UIFormId::RosaliaGiftForm:
        return true;
    case UIFormId::TaskFrom:
        return IsTaskUnlock();
    case UIFormId::SigninForm:
        return IsSigninUnlock();
    case UIFormId::MallForm:
        return IsShopUnlock();
    case UIFormId::FirstImpulseForm:
        return IsFirstChargeUnlock();
    case UIFormId::UpFund:
        return IsUpFundUnlock();
    case UIFormId::RoleDaricGiftForm:
        return IsDaricGiftUnlock();
    case UIFormId::PermanentAdFreeForm:
        return IsPermanentAdFreeGiftUnlock();
    case UIFormId::RoleOmegaGiftForm:
        return IsOmegaGiftUnlock();
    case UIFormId::RoleJarrowGiftForm:
        return IsJarrowGiftUnlock();
    case UIFormId::TrialLandForm:
        return IsTrialLandShopUnlock();
    case UIFormId::VipForm:
        return IsVipUnlock();
    case UIFormId::SevenDayAdRewardForm:
        return IsSevenDayAdRewardUnlock();
    case UIFormId::SuperCardGiftBagForm:
        return IsSuperCardGiftBagUnlock();
    case UIFormId::VaultForm:
        return IsVaultUnlock1() || IsVaultUnlock2() || IsVaultUnlock3();
    case UIFormId::LushBenefitPackageForm:
        return IsLBPUnlock();
    case UIFormId::HeroGiftBagForm:
        return IsHeroGiftBagUnlock();
    default:
        return false;
    }
}

int FunctionUnlockManager::GetUnlockPlayerLevel(const std::vector<int>& list) const {
    if (list.size() != LevelConditionLength) {
        fw::Log::Error("游戏基础表.xlsx 中解锁条件为玩家等级的数据长度不为1!请检查!");
        return 0;
    }
    return list[0];
}

int FunctionUnlockManager::GetUnlockStageId(const std::vector<int>& list) const {
    if (list.size() != StageConditionLength) {
        fw::Log::Error("游戏基础表.xlsx 中解锁关卡的数据长度不为3!请检查!");
        return 0;
    }
    // The condition starts with the difficulty but the lookup takes it last: [1, 2, 3] is asked
    // for as (2, 3, 1).
    return DataTableUtility::GetDRChapterStage(list[1], list[2], list[0]).Id();
}

std::vector<int> FunctionUnlockManager::GetStageDetails5RoleUnlockCondition() const {
    if (m_DrGameBasic != nullptr && m_DrGameBasic->RolePlaceUnlock().size() == StageConditionLength)
        return m_DrGameBasic->RolePlaceUnlock();
    return {0, 0, 0};
}

void FunctionUnlockManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    // The cast relies on this handler being subscribed to the stage-pass id alone. A failed
    // response is skipped, and any other result checks again.
    if (static_cast<const DBChapterStagePassEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE)
        return;
    FunctionUnlockCheck();
}

void FunctionUnlockManager::OnPlayerLevelUp(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBPlayerLevelUpEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE) return;
    FunctionUnlockCheck();
}

} // namespace game
