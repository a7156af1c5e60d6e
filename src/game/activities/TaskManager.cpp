/*
 * Counts the player's daily, weekly and achievement tasks from game events and pays out their
 * rewards. Event handlers turn each event into a task kind, an amount and a target id; Apply then
 * offers that report to each of the three record lists and marks a record claimable when its
 * target is reached. The Receive methods grant a reward, move the record on, save, and fire a
 * result event. The lists, activity totals and refresh times are working state that LoadData takes
 * from TaskService and SaveData puts back there. Init must run before Update does anything, and
 * CheckRefresh replaces the daily and weekly lists when their time has come.
 */
#include "game/activities/TaskManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <any>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/battle/events/BattleRoleComposeActivatedResponseEventArgs.h"
#include "game/battle/events/StatisticsEnemyEvent.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/TaskService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBDailyMissionSwipeEvent.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBOffLineRewardHangupEvent.h"
#include "game/database/events/DBOffLineRewardReceiveEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/database/events/DBRecruitEvent.h"
#include "game/database/events/DBRelicAddEvent.h"
#include "game/database/events/DBRelicBoxOpenEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleSkillLevelUpEvent.h"
#include "game/database/events/DBRoleSkillUnlockEvent.h"
#include "game/database/events/DBRoleStarUpEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/database/events/DBRoleWeaponLevelUpEvent.h"
#include "game/database/events/DBRoleWeaponStarUpEvent.h"
#include "game/database/events/DBSingninReceiveRewardEvent.h"
#include "game/database/events/DBSkillChipRelatedEvent.h"
#include "game/database/events/DBTaskAchieveRewardReceiveEvent.h"
#include "game/database/events/DBTaskActivityRewardReceiveEvent.h"
#include "game/database/events/DBTaskDailyRefreshEvent.h"
#include "game/database/events/DBTaskDailyRewardReceiveEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/relics/AddRelicData.h"
#include "game/relics/RelicViews.h"
#include "game/shop/MallManager.h"
#include "game/shop/VOMallBaseInfo.h"
#include "game/shop/VipPrevilegeEnum.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

// The first three values serve as task types throughout: ListOf picks a list by them, and the
// refresh and daily claim events carry them. AchievementCategory is also the TaskCategory value of
// achievement rows in the task table, so the two uses have to stay the same number.
constexpr int DailyType = 1;
constexpr int WeekType = 2;
constexpr int AchievementCategory = 3;
// BuildBoxes spaces the boxes 20 points apart, so five of them end at 100 activity points.
constexpr int BoxCount = 5;
constexpr int VideoFactor = 5;
constexpr int DifficultDifficulty = 2;

constexpr const char* NoTaskMessage = "任务不存在！";
constexpr const char* NoRewardMessage = "奖励不存在！";
constexpr const char* ClaimedMessage = "任务奖励已领取！";
constexpr const char* OpenMessage = "任务未完成！";

// A fresh record aims at the first target of its row; the later targets of an achievement are
// reached one claim at a time in ReceiveTaskAchieveReward. A row without targets gets a total of
// 0, so the first report that matches it makes it claimable.
DBRef<DBTaskProgress> NewProgress(const DRTaskLib& row) {
    auto progress = MakeDB<DBTaskProgress>();
    progress->taskId = row.Id();
    progress->taskTotalProgress = row.TaskValues().empty() ? 0.0f : static_cast<float>(row.TaskValues()[0]);
    return progress;
}

// Keeps the records that no longer point at anything out of the lists' walks.
template <class T> std::vector<DBRef<T>> WithoutNulls(const std::vector<DBRef<T>>& list) {
    std::vector<DBRef<T>> kept;
    for (const auto& item : list)
        if (item) kept.push_back(item);
    return kept;
}

// The result is passed in because each event class holds its own ResponseResult field; the event
// itself is not looked at.
bool Succeeded(const fw::GameEventArgs& e, DBResponseResultEnum result) {
    (void)e;
    return result == DBResponseResultEnum::SUCCESS;
}

// Records are dereferenced without a check, so the list must hold no null entries; LoadData drops
// them and the build methods add only new records. The result is an empty reference when no record
// has the id.
DBRef<DBTaskProgress> FindRecord(const std::vector<DBRef<DBTaskProgress>>& list, int taskId) {
    for (const auto& record : list)
        if (record->taskId == taskId) return record;
    return {};
}

// Sort rank for the task views: claimable (1) comes first, then still open (0), then claimed (2),
// with unknown states last.
int StateOrder(int state) {
    switch (state) {
    case 1:
        return 1;
    case 0:
        return 2;
    case 2:
        return 3;
    default:
        return 4;
    }
}

// The level that selects the row of the daily table. It is raised to at least 1, so a stored level
// of 0 looks up level 1.
int TaskLevel() {
    return std::max(1, PlayerManager::Instance().GetPlayerInfo().TaskLevel);
}

fw::UIComponent* UI() {
    return GameEntry::UI();
}

// The panel travels as a std::any that holds exactly MenuPanelIndexEnum; whoever unpacks it must
// ask for that type and not for int.
void OpenMenu(MenuPanelIndexEnum panel) {
    UIExtension::OpenUIForm(UI(), UIFormId::MenuForm, std::any(panel));
}

// Without an SDK object, purchases count as switched off.
bool PurchasesOn() {
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    return sdk != nullptr && sdk->GetInpSwitch();
}

} // namespace

// Loads or creates the task data, then connects the events. The flag is down during the start, so
// an Update in between neither refreshes nor counts, and it goes up only after the lists are
// filled and the handlers subscribed.
void TaskManager::Init() {
    m_IsInited = false;
    m_SaveIntervalTimer = 0.0f;
    // The tasks start over until the function unlock has opened them; a task file found then is not
    // read, and its save keeps the file it replaces as the module's last good copy.
    ModuleStart::Start(TaskService::Instance().ServiceName(),
                       {.load = [this](std::string_view text) { LoadData(text); },
                        .loaded =
                            [this] {
                                // The order matters: CheckData first completes the loaded
                                // achievement list with records for new table rows, then
                                // CheckRefresh may replace expired periods and report a
                                // TotalSignIn, which can then also reach the records just added.
                                CheckData();
                                CheckRefresh();
                            },
                        .create = [this] { InitData(); },
                        .then = [this] { SeedAchievements(); },
                        .save = [this] { return SaveData(true); }},
                       FunctionUnlockManager::Instance().IsTaskUnlock());
    // Subscribed afresh: a second Init, or one on another event component, holds each handler once.
    UnSubscribeEvents();
    SubscribeEvents();
    m_IsInited = true;
}

// Stops the event counting only; the records stay in memory as they were.
void TaskManager::Clear() {
    UnSubscribeEvents();
}

// Pairs each event id with the handler for that event class. The handlers static_cast their
// argument without a check, so a wrong pairing here would read one event as another. Assigning the
// new table replaces the old one, which is why Init unsubscribes first.
void TaskManager::SubscribeEvents() {
    auto on = [this](int id, void (TaskManager::*handler)(void*, const fw::GameEventArgs&)) {
        return std::make_pair(id, fw::EventHandler::Of(this, handler));
    };
    m_Subscriptions = GameEventSubscriptions({
        on(DBRecruitEvent::EventId(), &TaskManager::OnRecruitResponse),
        on(DBAdVideoPlaySuccessEvent::EventId(), &TaskManager::OnVideoPlay),
        on(DBRoleWeaponLevelUpEvent::EventId(), &TaskManager::OnWeaponUp),
        on(DBRoleLevelUpEvent::EventId(), &TaskManager::OnRoleLevelUp),
        on(DBRoleStarUpEvent::EventId(), &TaskManager::OnRoleStarUp),
        on(DBRoleWeaponStarUpEvent::EventId(), &TaskManager::OnWeaponStarUp),
        on(StatisticsEnemyEvent::EventId(), &TaskManager::OnKillMonster),
        on(DBSingninReceiveRewardEvent::EventId(), &TaskManager::OnSignInSuccess),
        on(StagePassEvent::EventId(), &TaskManager::OnStagePass),
        on(DBPlayerLevelUpEvent::EventId(), &TaskManager::OnPlayerLevelUp),
        on(DBRoleSkillLevelUpEvent::EventId(), &TaskManager::OnRoleSkillLevelUp),
        on(DBRoleSkillUnlockEvent::EventId(), &TaskManager::OnRoleSkillUnlock),
        on(DBCommodityBuyEvent::EventId(), &TaskManager::OnDiamondRecharge),
        on(DBRoleUnlockEvent::EventId(), &TaskManager::OnRoleUnLock),
        on(DBItemUpdateEvent::EventId(), &TaskManager::OnConsumptionDiamond),
        on(DBRoleBreakThroughEvent::EventId(), &TaskManager::OnRoleBreakThrough),
        on(DBDailyMissionSwipeEvent::EventId(), &TaskManager::OnMissionSwipe),
        on(DBOffLineRewardHangupEvent::EventId(), &TaskManager::OnHangup),
        on(DBOffLineRewardReceiveEvent::EventId(), &TaskManager::OnReceiveOffLineReward),
        on(BattleRoleComposeActivatedResponseEventArgs::EventId(), &TaskManager::OnCollectAirBox),
        on(DBSkillChipRelatedEvent::EventId(), &TaskManager::OnChipRelate),
        on(DBRelicAddEvent::EventId(), &TaskManager::OnRelicAddEvent),
        on(DBRelicBoxOpenEvent::EventId(), &TaskManager::OnRelicBoxOpen),
    });
    m_Subscriptions.SubscribeAll();
}

void TaskManager::UnSubscribeEvents() {
    m_Subscriptions.UnsubscribeAll();
}

// ---- Handlers ----

void TaskManager::OnRecruitResponse(void*, const fw::GameEventArgs& e) {
    const auto& recruit = static_cast<const DBRecruitEvent&>(e);
    if (!Succeeded(e, recruit.ResponseResult)) return;
    // The amount is the numeric value of RecruitTimes, so one event with a value of 10 adds 10 in
    // a single report. The target -1 stands for no particular target: it reaches tasks open to any
    // target, but not those bound to a specific id.
    AddTaskNormalProgress(TaskEnum::Recruit, static_cast<float>(static_cast<int>(recruit.RecruitTimes)), -1);
}

void TaskManager::OnVideoPlay(void*, const fw::GameEventArgs& e) {
    const auto& video = static_cast<const DBAdVideoPlaySuccessEvent&>(e);
    // Other kinds of advertisement play without counting; only a rewarded one advances AdNum
    // tasks.
    if (!Succeeded(e, video.ResponseResult) || static_cast<AdType>(video.AdType) != AdType::RewardedAd)
        return;
    AddTaskNormalProgress(TaskEnum::AdNum, 1.0f, -1);
}

void TaskManager::OnWeaponUp(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleWeaponLevelUpEvent&>(e);
    if (!Succeeded(e, up.ResponseResult)) return;
    const int roleId = up.RoleId;
    // One event feeds two sorts of task: WeaponUp counts how many upgrades were made, while
    // SpecificRoleWeaponLevel is set to the level reached. Adding to the second would count the
    // level up again on each upgrade.
    AddTaskNormalProgress(TaskEnum::WeaponUp, 1.0f, roleId);
    const DBRef<DBNewWeaponInfo>& weapon = up.Weapon;
    if (weapon)
        UpdateTaskNormalProgress(TaskEnum::SpecificRoleWeaponLevel, static_cast<float>(weapon->weaponLevel),
                                 roleId);
}

void TaskManager::OnWeaponStarUp(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleWeaponStarUpEvent&>(e);
    if (!Succeeded(e, up.ResponseResult)) return;
    const int roleId = up.RoleId;
    AddTaskNormalProgress(TaskEnum::WeaponStarUp, 1.0f, roleId);
    const DBRef<DBNewWeaponInfo>& weapon = up.Weapon;
    if (weapon)
        UpdateTaskNormalProgress(TaskEnum::SpecificRoleWeaponStar, static_cast<float>(weapon->weaponStar),
                                 roleId);
}

void TaskManager::OnRoleLevelUp(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleLevelUpEvent&>(e);
    const DBRef<DBNewRoleInfo>& role = up.Role;
    if (!Succeeded(e, up.ResponseResult) || !role) return;
    AddTaskNormalProgress(TaskEnum::RoleUp, 1.0f, role->roleId);
    UpdateTaskNormalProgress(TaskEnum::SpecificRoleLevel, static_cast<float>(role->roleLevel), role->roleId);
}

void TaskManager::OnRoleBreakThrough(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleBreakThroughEvent&>(e);
    const DBRef<DBNewRoleInfo>& role = up.Role;
    if (!Succeeded(e, up.ResponseResult) || !role) return;
    // A breakthrough counts as a level-up as well: it adds 1 to the same RoleUp tasks and sets the
    // hero's level again.
    AddTaskNormalProgress(TaskEnum::RoleUp, 1.0f, role->roleId);
    UpdateTaskNormalProgress(TaskEnum::SpecificRoleLevel, static_cast<float>(role->roleLevel), role->roleId);
}

void TaskManager::OnRoleStarUp(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleStarUpEvent&>(e);
    if (!Succeeded(e, up.ResponseResult)) return;
    const DBRef<DBNewRoleInfo>& role = up.Role;
    // A successful event always adds one to RoleStarPhaseUp below, but only one with IsUp set also
    // counts as a full RoleStarUp and sets the hero's star. Three events of which the last has
    // IsUp set give three phases and one star-up.
    if (static_cast<bool>(up.IsUp) && role) {
        AddTaskNormalProgress(TaskEnum::RoleStarUp, 1.0f, -1);
        UpdateTaskNormalProgress(TaskEnum::SpecificRoleStar, static_cast<float>(role->roleStar),
                                 role->roleId);
    }
    AddTaskNormalProgress(TaskEnum::RoleStarPhaseUp, 1.0f, -1);
}

// An event may bring several enemy types, so each count is added without saving and one save
// follows the loop. Normal and special enemies share the KillMonster kind: 30 normal and 5 special
// add 35.
void TaskManager::OnKillMonster(void*, const fw::GameEventArgs& e) {
    const auto& kills = static_cast<const StatisticsEnemyEvent&>(e);
    for (const auto& [type, count] : kills.KillEnemyDic) {
        switch (type) {
        case EnemyType::NORMAL:
        case EnemyType::SPECIAL:
            AddTaskNormalProgressNotSave(TaskEnum::KillMonster, static_cast<float>(count), -1);
            break;
        case EnemyType::BOSS:
            AddTaskNormalProgressNotSave(TaskEnum::KillBoss, static_cast<float>(count), -1);
            break;
        case EnemyType::ELITE:
            AddTaskNormalProgressNotSave(TaskEnum::KillEliteMonster, static_cast<float>(count), -1);
            break;
        default:
            // Other and elite-plus enemies count for no task.
            break;
        }
    }
    SaveData(true);
}

void TaskManager::OnSignInSuccess(void*, const fw::GameEventArgs& e) {
    // Only a claim that was granted counts as a sign-in: a refused one ("not claimable now") would
    // otherwise advance the sign-in tasks without the player signing in.
    const auto& signin = static_cast<const DBSingninReceiveRewardEvent&>(e);
    if (!Succeeded(e, signin.ResponseResult)) return;
    AddTaskNormalProgress(TaskEnum::SignIn, 1.0f, -1);
}

// A won battle reports two kinds, one for the mode and one for its difficulty, and then one play
// for each hero of the team used. Lost battles report nothing.
void TaskManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    const auto& pass = static_cast<const StagePassEvent&>(e);
    if (static_cast<BattleFinishResultEnum>(pass.ResultEnum) != BattleFinishResultEnum::MISSION_SUCESS)
        return;
    const int stageType = pass.StageType;
    const int stageId = pass.StageId;
    const int chapterId = pass.ChapterId;
    TaskEnum first = TaskEnum::StagePass;
    TaskEnum second = TaskEnum::NormalStage;
    int squad = 0;
    if (stageType == 1) {
        const DRChapterStage& stage = DataTableUtility::GetDRChapterStage(stageId);
        // A stage whose difficulty is not 1 counts three times over: DifficultModePassCount here,
        // then StagePass and DiffStage below. Its heroes are read from squad 3 instead of squad 0,
        // so the play counts go to the team chosen for that mode.
        if (stage.StageDifficulty() != 1) {
            AddTaskNormalProgress(TaskEnum::DifficultModePassCount, 1.0f, -1);
            second = TaskEnum::DiffStage;
            squad = 3;
        }
    } else {
        const DRDailyMissionStage& stage = DataTableUtility::GetDRDailyMissionStage(stageId);
        first = TaskEnum::DailyBook;
        const int order = stage.Order();
        // Orders 1 to 5 map onto the consecutive enum values 32 to 36, so order 3 gives 34. The
        // range check keeps other orders from turning into unrelated kinds; they fall back to
        // Normal. Renumbering TaskEnum would break this mapping.
        second = order >= 1 && order <= 5 ? static_cast<TaskEnum>(31 + order) : TaskEnum::Normal;
    }
    AddTaskNormalProgress(first, 1.0f, chapterId);
    AddTaskNormalProgress(second, 1.0f, chapterId);
    // Empty team slots are skipped, so a team of two heroes makes two reports, each with its own
    // RoleId as target.
    for (const auto& slot : NewRoleManager::Instance().GetCurrentTeamRoleInfoList(squad))
        if (slot) AddTaskNormalProgress(TaskEnum::SpecificRolePlayNum, 1.0f, slot->RoleId);
}

void TaskManager::OnPlayerLevelUp(void*, const fw::GameEventArgs& e) {
    const auto& levelUp = static_cast<const DBPlayerLevelUpEvent&>(e);
    if (!Succeeded(e, levelUp.ResponseResult)) return;
    UpdateTaskNormalProgress(TaskEnum::PlayerLevel, static_cast<float>(levelUp.CurrentPlayerLevel), -1);
    // UpdateTaskNormalProgress does not save, so the new level is written here.
    SaveData(true);
}

void TaskManager::OnRoleSkillLevelUp(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleSkillLevelUpEvent&>(e);
    if (!Succeeded(e, up.ResponseResult)) return;
    const int roleId = up.RoleId;
    // The upgrade count goes up by one, whereas the skill level task is set to MaxSkill, the value
    // the event reports for this hero.
    AddTaskNormalProgress(TaskEnum::RoleSkillUp, 1.0f, roleId);
    UpdateTaskNormalProgress(TaskEnum::SpecificRoleSkillLevel,
                             static_cast<float>(static_cast<int>(up.MaxSkill)), roleId);
}

void TaskManager::OnRoleSkillUnlock(void*, const fw::GameEventArgs& e) {
    const auto& unlock = static_cast<const DBRoleSkillUnlockEvent&>(e);
    const int roleId = unlock.RoleId;
    AddTaskNormalProgress(TaskEnum::RoleSkillUp, 1.0f, roleId);
    if (Succeeded(e, unlock.ResponseResult) && static_cast<bool>(unlock.IsMax))
        UpdateTaskNormalProgress(TaskEnum::SpecificRoleSkillLevel, 1.0f, roleId);
}

// The commodity's Type decides which task kind the purchase counts for. Type 1 adds the summed Num
// of its rewards, so a pack with 300 and 60 adds 360; the other listed types add 1 per purchase,
// and any other type adds nothing.
void TaskManager::OnDiamondRecharge(void*, const fw::GameEventArgs& e) {
    const auto& buy = static_cast<const DBCommodityBuyEvent&>(e);
    const std::shared_ptr<VOMallBaseInfo>& info = buy.CommodityInfo;
    if (!Succeeded(e, buy.ResponseResult) || !info) return;
    switch (info->Type) {
    case 1: {
        int sum = 0;
        for (const auto& reward : info->VORewardInfoList)
            if (reward.ItemInfo) sum += reward.ItemInfo->Num;
        AddTaskNormalProgress(TaskEnum::DiamondRecharge, static_cast<float>(sum), -1);
        break;
    }
    case 12:
        AddTaskNormalProgress(TaskEnum::ShopBoxGifOpen, 1.0f, -1);
        break;
    case 5:
        AddTaskNormalProgress(TaskEnum::ShopDiamondExchange, 1.0f, -1);
        break;
    case 6:
        AddTaskNormalProgress(TaskEnum::ShopHangupExchange, 1.0f, -1);
        break;
    default:
        break;
    }
}

void TaskManager::OnRoleUnLock(void*, const fw::GameEventArgs& e) {
    const auto& unlock = static_cast<const DBRoleUnlockEvent&>(e);
    if (!Succeeded(e, unlock.ResponseResult)) return;
    AddTaskNormalProgress(TaskEnum::GetRoleNum, 1.0f, -1);
}

void TaskManager::OnConsumptionDiamond(void*, const fw::GameEventArgs& e) {
    const auto& update = static_cast<const DBItemUpdateEvent&>(e);
    // Item updates arrive for many reasons; only a successful one with Statu 2 for item 1002
    // counts towards DiamondSpend.
    if (!Succeeded(e, update.ResponseResult) || update.Statu != 2 || update.ItemId != 1002) return;
    AddTaskNormalProgress(TaskEnum::DiamondSpend, static_cast<float>(static_cast<int>(update.ItemNum)), -1);
}

void TaskManager::OnMissionSwipe(void*, const fw::GameEventArgs& e) {
    const auto& swipe = static_cast<const DBDailyMissionSwipeEvent&>(e);
    if (!Succeeded(e, swipe.ResponseResult)) return;
    const DRDailyMissionStage& stage = DataTableUtility::GetDRDailyMissionStage(swipe.StageId);
    const int mission = stage.DailyMissionId();
    const int order = stage.Order();
    // A sweep reports the same difficulty kinds as a fought stage: orders 1 to 4 become the values
    // 32 to 35, and order 5 is named directly. An order outside 1 to 5 counts as Simple here,
    // while OnStagePass uses Normal for it.
    const TaskEnum challenge = order >= 1 && order <= 4 ? static_cast<TaskEnum>(31 + order)
                               : order == 5             ? TaskEnum::ChallengeDailyBookHell
                                                        : TaskEnum::ChallengeDailyBookSimple;
    // The sweep counts as a daily book run as well as a sweep, so tasks of both kinds advance from
    // the one event.
    AddTaskNormalProgress(TaskEnum::DailyBook, 1.0f, mission);
    AddTaskNormalProgress(TaskEnum::DailyBookSweep, 1.0f, mission);
    AddTaskNormalProgress(challenge, 1.0f, mission);
}

void TaskManager::OnHangup(void*, const fw::GameEventArgs& e) {
    const auto& hangup = static_cast<const DBOffLineRewardHangupEvent&>(e);
    if (!Succeeded(e, hangup.ResponseResult)) return;
    AddTaskNormalProgress(TaskEnum::HangUp, 1.0f, -1);
}

void TaskManager::OnReceiveOffLineReward(void*, const fw::GameEventArgs& e) {
    const auto& receive = static_cast<const DBOffLineRewardReceiveEvent&>(e);
    if (!Succeeded(e, receive.ResponseResult)) return;
    AddTaskNormalProgress(TaskEnum::OffLineReward, 1.0f, -1);
}

void TaskManager::OnCollectAirBox(void*, const fw::GameEventArgs&) {
    AddTaskNormalProgress(TaskEnum::CollectAirBox, 1.f, -1);
}

void TaskManager::OnChipRelate(void*, const fw::GameEventArgs& e) {
    const auto& chip = static_cast<const DBSkillChipRelatedEvent&>(e);
    // Only a purchase notice moves these tasks. UnlockCount is a running number for the hero, so
    // it is set as the progress and not added.
    if (!Succeeded(e, chip.ResponseResult) ||
        static_cast<ChipNotifyEnum>(chip.notifyEnum) != ChipNotifyEnum::BUY)
        return;
    UpdateTaskNormalProgress(TaskEnum::SkillChipCount, static_cast<float>(static_cast<int>(chip.UnlockCount)),
                             chip.RoleId);
}

void TaskManager::OnRelicAddEvent(void*, const fw::GameEventArgs& e) {
    const auto& add = static_cast<const DBRelicAddEvent&>(e);
    const std::vector<std::shared_ptr<AddRelicData>>& relics = add.RelicData;
    for (const auto& relic : relics) {
        if (!relic) continue;
        const DRRelicStarLevelLib& row = DataTableUtility::GetDRRelicStarLevelLibById(relic->RelicId);
        const auto number = static_cast<float>(relic->Number);
        // Two reports per relic entry with different targets: GetRelicNumber is matched by
        // quality, and the kind for that quality by the hero the relic belongs to.
        AddTaskNormalProgress(TaskEnum::GetRelicNumber, number, row.RelicQuality());
        // Qualities 1 to 5 map onto the enum values 47 to 51, so quality 4 gives 50. Other
        // qualities have no kind of their own and stop at the general count above.
        if (row.RelicQuality() >= 1 && row.RelicQuality() <= 5)
            AddTaskNormalProgress(static_cast<TaskEnum>(46 + row.RelicQuality()), number, row.RelicRole());
    }
}

void TaskManager::OnRelicBoxOpen(void*, const fw::GameEventArgs& e) {
    const auto& open = static_cast<const DBRelicBoxOpenEvent&>(e);
    const std::shared_ptr<VORelicGetPopupInfo>& popup = open.RelicPopupData;
    if (!Succeeded(e, open.ResponseResult) || !popup) return;
    // The amount is the number of relics shown in the popup, not the number of boxes opened: ten
    // relics from one opening add 10. Tasks bound to a box type are matched by KeyId.
    AddTaskNormalProgress(TaskEnum::RelicBoxOpenNumber, static_cast<float>(popup->RelicList.size()),
                          popup->KeyId);
}

// ---- Tick, load and save ----

void TaskManager::Update() {
    // Before Init has finished, the refresh times and lists may be unset, and CheckRefresh would
    // act on them.
    if (!m_IsInited) return;
    CheckRefresh();
    // Adds 1 per call, so SAVE_INTERVAL is measured in calls of Update and not in a unit of time
    // of its own.
    m_SaveIntervalTimer += 1.0f;
    if (m_SaveIntervalTimer >= SAVE_INTERVAL) AddTaskNormalProgress(TaskEnum::OnLineTime, 1.0f, -1);
}

void TaskManager::OnLineTime() {
    AddTaskNormalProgress(TaskEnum::OnLineTime, 1.0f, -1);
}

// Lets TaskService parse the source, then takes its fields over. The service has to load first,
// since the members are filled from it. Null records are dropped here because Apply, FindRecord
// and the claim checks dereference list entries without testing them.
void TaskManager::LoadData(std::optional<std::string_view> source) {
    TaskService& service = TaskService::Instance();
    service.LoadData(source);
    m_CurrentDailyTaskActivity = service.CurrentDailyTaskActivity;
    m_CurrentWeekTaskActivity = service.CurrentWeekTaskActivity;
    m_DailyTaskProgressList = WithoutNulls(service.DailyTaskProgressList);
    m_TaskWeekProgressList = WithoutNulls(service.TaskWeekProgressList);
    m_TaskAchieveProgressList = WithoutNulls(service.TaskAchieveProgressList);
    m_DailyTaskActivityProgressList = WithoutNulls(service.DailyTaskActivityProgressList);
    m_WeekTaskActivityProgressList = WithoutNulls(service.WeekTaskActivityProgressList);
    m_DailyRereshTime = service.DailyRefreshTime;
    m_WeekRereshTime = service.WeekRefreshTime;
}

// The reverse of LoadData: the members go back into the service, which does the writing. A field
// added to one method has to be added to the other, or it is lost on the next start. The interval
// counter restarts whether or not the write succeeded; callers that care use the returned result.
bool TaskManager::SaveData(bool updateRedTag) {
    TaskService& service = TaskService::Instance();
    service.CurrentDailyTaskActivity = m_CurrentDailyTaskActivity;
    service.CurrentWeekTaskActivity = m_CurrentWeekTaskActivity;
    service.DailyTaskProgressList = m_DailyTaskProgressList;
    service.TaskWeekProgressList = m_TaskWeekProgressList;
    service.TaskAchieveProgressList = m_TaskAchieveProgressList;
    service.DailyTaskActivityProgressList = m_DailyTaskActivityProgressList;
    service.WeekTaskActivityProgressList = m_WeekTaskActivityProgressList;
    service.DailyRefreshTime = m_DailyRereshTime;
    service.WeekRefreshTime = m_WeekRereshTime;
    const bool saved = service.SaveData(updateRedTag);
    m_SaveIntervalTimer = 0.0f;
    return saved;
}

// Builds a period's records from the table row for the type and the player's current task level.
// The level is read at set-up only, so a later change takes effect with the next daily or weekly
// set-up. Ids missing from the task library are left out.
std::vector<DBRef<DBTaskProgress>> TaskManager::BuildList(int type) {
    std::vector<DBRef<DBTaskProgress>> list;
    const DRTaskDaily& row = DataTableUtility::GetDRTaskDailyByLevel(type, TaskLevel());
    for (int id : row.TaskLibIds())
        if (const DRTaskLib* task = DataTableUtility::GetDRTaskLib(id)) list.push_back(NewProgress(*task));
    return list;
}

std::vector<DBRef<DBTaskActivityProgress>> TaskManager::BuildBoxes() {
    std::vector<DBRef<DBTaskActivityProgress>> boxes;
    for (int index = 0; index < BoxCount; ++index) {
        auto box = MakeDB<DBTaskActivityProgress>();
        box->index = index;
        // The thresholds are 20, 40, 60, 80 and 100 activity points. The index is kept in the
        // record because a claim uses it to pick the reward from the table row.
        box->progressValue = 20 * (index + 1);
        boxes.push_back(box);
    }
    return boxes;
}

// Starts a new day: progress, activity points and boxes all begin anew, and rewards left unclaimed
// go with the old records. The caller saves.
void TaskManager::DailySetUp() {
    m_DailyRereshTime = GameClock::NextDayRefreshTime();
    m_CurrentDailyTaskActivity = 0;
    m_DailyTaskProgressList = BuildList(DailyType);
    m_DailyTaskActivityProgressList = BuildBoxes();
}

void TaskManager::WeekSetUp() {
    // The weekly period runs from its own set-up, not from a fixed weekday: the next daily refresh
    // plus 6 days. If that refresh falls on a Wednesday, the week ends at the refresh time of the
    // following Tuesday.
    m_WeekRereshTime = GameClock::NextDayRefreshTime().AddDays(6);
    m_CurrentWeekTaskActivity = 0;
    m_TaskWeekProgressList = BuildList(WeekType);
    m_WeekTaskActivityProgressList = BuildBoxes();
}

void TaskManager::InitData() {
    DailySetUp();
    WeekSetUp();
    m_TaskAchieveProgressList.clear();
    for (const DRTaskLib* row : DataTableUtility::GetDRTaskLibListByCategory(AchievementCategory))
        m_TaskAchieveProgressList.push_back(NewProgress(*row));
    // The first day counts as a sign-in too. This comes after the three lists are built, since a
    // report made earlier would find no records to advance.
    AddTaskNormalProgress(TaskEnum::TotalSignIn, 1.0f, -1);
}

// Gives achievements that came into the table after the save was made a fresh record. Existing
// records keep their progress. Records whose row has left the table stay in the list; Apply and
// the views pass over them.
void TaskManager::CheckData() {
    for (const DRTaskLib* row : DataTableUtility::GetDRTaskLibListByCategory(AchievementCategory)) {
        const bool has = std::any_of(m_TaskAchieveProgressList.begin(), m_TaskAchieveProgressList.end(),
                                     [&](const auto& p) { return p->taskId == row->Id(); });
        if (!has) m_TaskAchieveProgressList.push_back(NewProgress(*row));
    }
}

// Runs on load and on each Update. Each set-up moves its refresh time before anything else, and
// the save comes before the event, so listeners find the new lists already stored. However many
// days have passed, one call sets up the day once and adds one TotalSignIn.
void TaskManager::CheckRefresh() {
    const fw::DateTime now = GameClock::Now();
    if (now >= m_DailyRereshTime) {
        DailySetUp();
        AddTaskNormalProgress(TaskEnum::TotalSignIn, 1.0f, -1);
        SaveData(true);
        FireGameEvent(this, DBTaskDailyRefreshEvent::Create(DailyType));
    }
    if (now >= m_WeekRereshTime) {
        WeekSetUp();
        SaveData(true);
        FireGameEvent(this, DBTaskDailyRefreshEvent::Create(WeekType));
    }
}

// Offers a report to the first unclaimed record of the kind whose target fits, and stops there, so
// two matching tasks in one list do not both advance. With add the amount is added, otherwise it
// replaces the progress. The result tells whether a record took it, which decides if a save is
// needed.
bool TaskManager::Apply(std::vector<DBRef<DBTaskProgress>>& list, TaskEnum kind, float amount, int targetId,
                        bool add) {
    for (const auto& record : list) {
        const DRTaskLib* row = DataTableUtility::GetDRTaskLib(record->taskId);
        if (row == nullptr || row->TaskType() != static_cast<int>(kind) || record->taskState == 2) continue;
        const auto& roles = row->TaskRoleId();
        // A row with no ids, or a first id of 0, accepts any target. Otherwise the second id is
        // the one required: {1, 2001} takes only reports for 2001, and a report with target -1
        // passes it by.
        const bool anyTarget = roles.empty() || roles[0] == 0;
        if (!anyTarget && (roles.size() < 2 || roles[1] != targetId)) continue;
        // Progress is not capped at the total. An achievement with a total of 10 can stand at 25,
        // and the surplus counts towards its next target once the first is claimed.
        record->taskCurrentProgress = add ? record->taskCurrentProgress + amount : amount;
        // Only an open record can become claimable, so the tip appears once per target. A record
        // that is already claimable keeps collecting progress, and setting a lower value later
        // does not reopen it.
        if (record->taskState == 0 && record->taskCurrentProgress >= record->taskTotalProgress) {
            record->taskState = 1;
            // Only achievements are announced; the tip would close itself on a daily or weekly task.
            if (row->TaskCategory() == AchievementCategory && UI() != nullptr)
                UIExtension::OpenUIForm(UI(), UIFormId::TaskCompleteTipForm,
                                        std::any(VOTaskProgressInfo(*record, *row)));
            if (kind == TaskEnum::KillMonster) SaveData(true);
        }
        return true;
    }
    return false;
}

// For callers that report several amounts in a row and save once at the end, as OnKillMonster
// does.
void TaskManager::AddTaskNormalProgressNotSave(TaskEnum kind, float amount, int targetId) {
    Add(kind, amount, targetId);
}

bool TaskManager::Add(TaskEnum kind, float amount, int targetId) {
    // The three results are taken separately on purpose: joining the calls with || would stop at
    // the first list that took the report and leave the others without it.
    const bool daily = Apply(m_DailyTaskProgressList, kind, amount, targetId, true);
    const bool week = Apply(m_TaskWeekProgressList, kind, amount, targetId, true);
    const bool achievement = Apply(m_TaskAchieveProgressList, kind, amount, targetId, true);
    return daily || week || achievement;
}

void TaskManager::AddTaskNormalProgress(TaskEnum kind, float amount, int targetId) {
    // A report no task takes changes nothing to write.
    if (Add(kind, amount, targetId)) SaveData(kind != TaskEnum::OnLineTime);
}

// Sets the progress in all three lists for kinds that follow a current value, such as a level, and
// not a count. Nothing is written here: a caller that needs it stored at once saves afterwards.
void TaskManager::UpdateTaskNormalProgress(TaskEnum kind, float value, int targetId) {
    Apply(m_DailyTaskProgressList, kind, value, targetId, false);
    Apply(m_TaskWeekProgressList, kind, value, targetId, false);
    Apply(m_TaskAchieveProgressList, kind, value, targetId, false);
}

void TaskManager::GetTrialRoadLayer(int currentLayer) {
    // The layer is a standing value, so reporting layer 12 twice leaves the progress at 12.
    UpdateTaskNormalProgress(TaskEnum::TrialRoadPassCount, static_cast<float>(currentLayer), -1);
}

void TaskManager::GetTrialRoadChallengeCount(int challengeNum) {
    UpdateTaskNormalProgress(TaskEnum::ChallengeClimbingMode, static_cast<float>(challengeNum), -1);
}

// Brings hero achievements in line with what the player already owns, both after a load and after
// a fresh start. Otherwise a hero at level 30 would show no progress until its next upgrade. It
// writes the records directly, past Apply, so no completion tips open for hero tasks.
void TaskManager::SeedAchievements() {
    struct Kind {
        TaskEnum kind;
        int (*value)(const VONewRoleInfo&);
    };
    // Each entry pairs a task kind with the hero value it follows; the captureless lambdas convert
    // to plain function pointers, which lets the table be constexpr.
    static constexpr Kind Kinds[] = {
        {TaskEnum::SpecificRoleLevel, [](const VONewRoleInfo& r) { return r.RoleLevel; }},
        {TaskEnum::SpecificRoleStar, [](const VONewRoleInfo& r) { return r.RoleStar; }},
        {TaskEnum::SpecificRoleWeaponLevel, [](const VONewRoleInfo& r) { return r.WeaponInfo.WeaponLevel; }},
        {TaskEnum::SpecificRoleWeaponStar, [](const VONewRoleInfo& r) { return r.WeaponInfo.WeaponStar; }},
    };
    const auto rows = DataTableUtility::GetDRTaskLibListByCategory(AchievementCategory);
    for (const VONewRoleInfo& role : NewRoleManager::Instance().GetUnlockRoleInfoList()) {
        for (const Kind& kind : Kinds) {
            // Looks for the row bound to this very hero. Rows open to any hero are left out,
            // because the heroes are walked one after another and each would overwrite the value
            // of the one before.
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const DRTaskLib* r) {
                const auto& ids = r->TaskRoleId();
                return r->TaskType() == static_cast<int>(kind.kind) && ids.size() > 1 && ids[0] != 0 &&
                       ids[1] == role.RoleId;
            });
            if (row == rows.end()) continue;
            const DBRef<DBTaskProgress> record = FindRecord(m_TaskAchieveProgressList, (*row)->Id());
            // A claimed record is finished and keeps its progress. For the others the value
            // replaces the progress: a hero at level 12 with a total of 10 becomes claimable at
            // once.
            if (!record || record->taskState == 2) continue;
            const auto value = static_cast<float>(kind.value(role));
            record->taskCurrentProgress = value;
            // Quietly: what the heroes held before this start is no news.
            if (record->taskState == 0 && record->taskTotalProgress <= value) record->taskState = 1;
        }
    }
    UpdateTaskNormalProgress(TaskEnum::PlayerLevel,
                             static_cast<float>(PlayerManager::Instance().GetPlayerLevel()), -1);
}

// ---- Claims ----

std::vector<DBRef<DBTaskProgress>>* TaskManager::ListOf(int taskType) {
    // Reuses the const overload so that the choice of list stands in one place. Casting const away
    // is valid here because this overload runs on a non-const object.
    return const_cast<std::vector<DBRef<DBTaskProgress>>*>(std::as_const(*this).ListOf(taskType));
}

// Returns null for an unknown type, so callers have to check the pointer or the type before using
// it.
const std::vector<DBRef<DBTaskProgress>>* TaskManager::ListOf(int taskType) const {
    switch (taskType) {
    case DailyType:
        return &m_DailyTaskProgressList;
    case WeekType:
        return &m_TaskWeekProgressList;
    case AchievementCategory:
        return &m_TaskAchieveProgressList;
    default:
        return nullptr;
    }
}

std::vector<DBRef<DBTaskActivityProgress>>* TaskManager::BoxesOf(int taskType) {
    return const_cast<std::vector<DBRef<DBTaskActivityProgress>>*>(std::as_const(*this).BoxesOf(taskType));
}

// Achievements have no activity boxes, so their type gives null just like an unknown one.
const std::vector<DBRef<DBTaskActivityProgress>>* TaskManager::BoxesOf(int taskType) const {
    if (taskType == DailyType) return &m_DailyTaskActivityProgressList;
    if (taskType == WeekType) return &m_WeekTaskActivityProgressList;
    return nullptr;
}

// The video choice matters for achievements only; daily and weekly claims drop it. An unknown type
// goes to the daily path, which answers with the missing task failure.
void TaskManager::ReceiveTaskReward(int taskType, int taskId, bool video) {
    if (taskType == AchievementCategory)
        ReceiveTaskAchieveReward(taskId, video);
    else
        ReceiveTaskDailyReward(taskType, taskId);
}

// Checks everything before granting: the type, the record, its table row and its state. Each
// refusal fires the failure event and changes nothing. A success grants the reward, marks the
// task, adds its activity points, saves, and then reports, with the save result carried in the
// event.
void TaskManager::ReceiveTaskDailyReward(int taskType, int taskId) {
    auto fail = [&](const char* message) {
        FireGameEvent(this, DBTaskDailyRewardReceiveEvent::Create(taskType, taskId, nullptr,
                                                                  DBResponseResultEnum::FAILURE, message));
    };
    const bool period = taskType == DailyType || taskType == WeekType;
    const DBRef<DBTaskProgress> record =
        period ? FindRecord(*ListOf(taskType), taskId) : DBRef<DBTaskProgress>{};
    const DRTaskLib* row = record ? DataTableUtility::GetDRTaskLib(taskId) : nullptr;
    if (row == nullptr) return fail(NoTaskMessage);
    if (record->taskState == 2) return fail(ClaimedMessage);
    if (record->taskState != 1) return fail(OpenMessage);
    const bool daily = taskType == DailyType;
    RewardUtility::FormData reward;
    if (!row->TaskReward().empty())
        reward = RewardUtility::ReceiveReward(row->TaskReward()[0], daily ? "日常任务" : "周常任务", false,
                                              static_cast<int>(daily ? VipPrevilegeEnum::dailyMissionReward
                                                                     : VipPrevilegeEnum::weeklyMissionReward),
                                              false);
    // Marked after the grant, so a grant that throws leaves the task claimable. The activity
    // points are added before the save, so the claimed state and the boxes it opens are stored
    // together.
    record->taskState = 2;
    AddTaskActivity(taskType, row->TaskActivity());
    const bool saved = SaveData(true);
    FireGameEvent(this, DBTaskDailyRewardReceiveEvent::Create(
                            taskType, taskId, reward, SaveResult(saved),
                            DBResponseEvent::MessageAfterSave(saved, "领取每日任务奖励成功！")));
}

// Claims one target of an achievement and moves the record on to the next. The record does not
// store which stage it is at: the stage is found by looking up its total among the row's targets.
void TaskManager::ReceiveTaskAchieveReward(int taskId, bool video) {
    auto fail = [&](const char* message) {
        FireGameEvent(this, DBTaskAchieveRewardReceiveEvent::Create(taskId, nullptr,
                                                                    DBResponseResultEnum::FAILURE, message));
    };
    const DBRef<DBTaskProgress> record = FindRecord(m_TaskAchieveProgressList, taskId);
    const DRTaskLib* row = record ? DataTableUtility::GetDRTaskLib(taskId) : nullptr;
    if (row == nullptr) return fail(NoTaskMessage);
    if (record->taskState == 2) return fail(ClaimedMessage);
    if (record->taskState != 1) return fail(OpenMessage);
    const auto& values = row->TaskValues();
    // With targets {10, 20, 50} and a total of 20, k is 1 and the second reward is paid. The total
    // was cast from one of these integers, and a float holds whole numbers exactly up to
    // 16,777,216, so the comparison matches within that range.
    const auto stage = std::find(values.begin(), values.end(), static_cast<int>(record->taskTotalProgress));
    const auto k = static_cast<size_t>(stage - values.begin());
    // A total that is no target of the row (the table changed under the save) has no reward to give.
    if (stage == values.end() || k >= row->TaskReward().size()) return fail(NoTaskMessage);
    // The five-fold counts are granted from a copy: the table's row keeps its own, even when the grant
    // throws half-way through its checks.
    RewardUtility::Entries set = row->TaskReward()[k];
    if (video)
        for (auto& entry : set)
            if (entry.size() >= 3) entry[2] *= VideoFactor;
    RewardUtility::FormData reward =
        RewardUtility::ReceiveReward(set, video ? "成就任务5倍奖励" : "成就任务奖励", false,
                                     static_cast<int>(VipPrevilegeEnum::AchievementReward), video);
    if (video && reward) {
        for (auto& item : reward->OriginUIItemInfos)
            item.PropSituation = 3;
        // Assigned after the loop so that the second list carries the changed PropSituation as
        // well.
        reward->NewUIItemInfos = reward->OriginUIItemInfos;
    }
    // Continuing with {10, 20, 50}: after the claim at 20 the total becomes 50. With progress
    // already at 60 the record is claimable again straight away, with 30 it is open. After the
    // last target it is marked claimed for good, and Apply no longer touches it.
    if (k + 1 < values.size()) {
        record->taskTotalProgress = static_cast<float>(values[k + 1]);
        record->taskState = record->taskCurrentProgress >= record->taskTotalProgress ? 1 : 0;
    } else {
        record->taskState = 2;
    }
    // Sets the player level tasks to the present level before the save, so a record that has just
    // moved on to its next target is stored with current progress.
    UpdateTaskNormalProgress(TaskEnum::PlayerLevel,
                             static_cast<float>(PlayerManager::Instance().GetPlayerLevel()), -1);
    const bool saved = SaveData(true);
    FireGameEvent(this, DBTaskAchieveRewardReceiveEvent::Create(
                            taskId, reward, SaveResult(saved),
                            DBResponseEvent::MessageAfterSave(saved, "领取成就任务奖励成功!")));
}

// Adds the points of a claimed task and opens each box whose threshold is now reached. From 30
// points, 15 more make 45, which opens the boxes at 20 and 40 if they were still closed. Claimed
// boxes are left alone. Only the daily and weekly types are valid, since BoxesOf is dereferenced
// unchecked.
void TaskManager::AddTaskActivity(int taskType, int points) {
    int& total = taskType == DailyType ? m_CurrentDailyTaskActivity : m_CurrentWeekTaskActivity;
    total += points;
    for (const auto& box : *BoxesOf(taskType))
        if (box->state == 0 && box->progressValue <= total) box->state = 1;
}

// Claims one activity box. The box must exist and be claimable, and the table row must have a
// reward at its index; otherwise the failure event is fired and nothing changes. The event carries
// the index, not the task type.
void TaskManager::ReceiveTaskActivityReward(int taskType, int index) {
    auto fail = [&](const char* message) {
        FireGameEvent(this, DBTaskActivityRewardReceiveEvent::Create(index, nullptr,
                                                                     DBResponseResultEnum::FAILURE, message));
    };
    const auto* boxes = BoxesOf(taskType);
    if (boxes == nullptr) return fail(NoRewardMessage);
    const auto box =
        std::find_if(boxes->begin(), boxes->end(), [&](const auto& b) { return b->index == index; });
    if (box == boxes->end()) return fail(NoRewardMessage);
    if ((*box)->state != 1) return fail("当前奖励不可领取！");
    // The reward row is looked up by the task level at the moment of the claim, while the period's
    // tasks were chosen by the level at set-up.
    const DRTaskDaily& level = DataTableUtility::GetDRTaskDailyByLevel(taskType, TaskLevel());
    // Checked before the grant because the index goes straight into the reward list of the row,
    // which may be shorter than the number of boxes.
    if (index < 0 || index >= static_cast<int>(level.DailyActivityRewards().size()))
        return fail(NoRewardMessage);
    const std::string period = taskType == DailyType ? "日常" : "周常";
    RewardUtility::FormData reward = RewardUtility::ReceiveReward(
        level.DailyActivityRewards()[static_cast<size_t>(index)], period + "活跃度宝箱");
    // ReceiveReward may return no form data, in which case the claim still goes through and only
    // the display settings are skipped.
    if (reward) {
        reward->PanelStatu = 0;
        reward->RewardSource = period + "任务活跃度奖励双倍";
    }
    (*box)->state = 2;
    const bool saved = SaveData(true);
    FireGameEvent(this, DBTaskActivityRewardReceiveEvent::Create(
                            index, reward, SaveResult(saved),
                            DBResponseEvent::MessageAfterSave(saved, "领取奖励成功！")));
}

// ---- Views and queries ----

std::vector<VOTaskProgressInfo> TaskManager::GetTaskProgressInfoList(int taskType) const {
    std::vector<VOTaskProgressInfo> views;
    const auto* list = ListOf(taskType);
    if (list == nullptr) return views;
    for (const auto& record : *list)
        if (const DRTaskLib* row = DataTableUtility::GetDRTaskLib(record->taskId))
            views.emplace_back(*record, *row);
    // The stable sort keeps tasks of the same state in their list order, so entries do not change
    // places between two calls without a reason.
    std::stable_sort(views.begin(), views.end(),
                     [](const VOTaskProgressInfo& a, const VOTaskProgressInfo& b) {
                         return StateOrder(a.TaskState) < StateOrder(b.TaskState);
                     });
    return views;
}

std::optional<std::vector<VOTaskActivityProcess>>
TaskManager::GetTaskActivityProcessInfoList(int taskType) const {
    // No value means that the type has no boxes at all, which a caller can tell apart from an
    // empty list.
    const auto* boxes = BoxesOf(taskType);
    if (boxes == nullptr) return std::nullopt;
    std::vector<VOTaskActivityProcess> views;
    for (const auto& box : *boxes)
        views.emplace_back(*box, taskType);
    return views;
}

// Achievements and unknown types have no activity total and give -1, which cannot be mistaken for
// a total of 0.
int TaskManager::GetCurrentTaskActivity(int taskType) const {
    if (taskType == DailyType) return m_CurrentDailyTaskActivity;
    if (taskType == WeekType) return m_CurrentWeekTaskActivity;
    return -1;
}

// Picks the page to show first: achievements with a reward waiting, then daily, then weekly, and
// the daily page when nothing is claimable. The numbers are the task type values.
int TaskManager::GetShowTask() const {
    if (HasAchieveTaskReward()) return 3;
    if (HasDailyTaskReward()) return 1;
    if (HasWeekTaskReward()) return 2;
    return 1;
}

int64_t TaskManager::GetWeekRefresh() const {
    // The time left until the weekly set-up, in ticks. It is zero or negative once the refresh is
    // due and until CheckRefresh has run.
    return (m_WeekRereshTime - GameClock::Now()).Ticks();
}

namespace {

// The state field is passed as a pointer to member because task records and activity boxes name it
// differently; in both, 1 means claimable.
template <class T> bool AnyClaimable(const std::vector<DBRef<T>>& list, int T::*state) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return (*r).*state == 1; });
}

} // namespace

// A claimable activity box counts as well as a task, so this stays true after all tasks are
// claimed while a box is waiting.
bool TaskManager::HasDailyTaskReward() const {
    return AnyClaimable(m_DailyTaskProgressList, &DBTaskProgress::taskState) ||
           AnyClaimable(m_DailyTaskActivityProgressList, &DBTaskActivityProgress::state);
}

bool TaskManager::HasWeekTaskReward() const {
    return AnyClaimable(m_TaskWeekProgressList, &DBTaskProgress::taskState) ||
           AnyClaimable(m_WeekTaskActivityProgressList, &DBTaskActivityProgress::state);
}

bool TaskManager::HasAchieveTaskReward() const {
    return AnyClaimable(m_TaskAchieveProgressList, &DBTaskProgress::taskState);
}

// ---- The go-to button ----

void TaskManager::JumpUI(int typeIndex) {
    // With purchases switched off nothing happens and the task form stays open. The tab is stored
    // in MallManager before the menu opens, so the mall page can find it when it is shown.
    auto mall = [&](int tab) {
        if (!PurchasesOn()) return;
        MallManager::Instance().ShowTarget = tab;
        OpenMenu(MenuPanelIndexEnum::Mall);
        CloseTask();
    };
    auto menu = [&](MenuPanelIndexEnum panel) {
        OpenMenu(panel);
        CloseTask();
    };
    const FunctionUnlockManager& unlocks = FunctionUnlockManager::Instance();
    switch (static_cast<TaskEnum>(typeIndex)) {
    case TaskEnum::AdNum:
        return mall(2);
    case TaskEnum::DiamondRecharge:
        return mall(3);
    case TaskEnum::ShopBoxGifOpen:
        return mall(1);
    case TaskEnum::ShopDiamondExchange:
        return mall(0);
    case TaskEnum::ShopHangupExchange:
        return mall(4);
    case TaskEnum::WeaponUp:
    case TaskEnum::RoleUp:
    case TaskEnum::RoleStarUp:
    case TaskEnum::WeaponStarUp:
    case TaskEnum::RoleSkillUp:
    case TaskEnum::SkillChipCount:
        return menu(MenuPanelIndexEnum::Role);
    case TaskEnum::KillMonster:
    case TaskEnum::KillBoss:
    case TaskEnum::KillEliteMonster:
    case TaskEnum::StagePass:
    case TaskEnum::CollectAirBox:
        // The difficulty is switched before the main page opens, so the page comes up on
        // difficulty 1, whichever was chosen last.
        ChapterManager::Instance().SwitchDiff(1);
        return menu(MenuPanelIndexEnum::MenuMain);
    case TaskEnum::DifficultModePassCount:
        // The lock is checked before the difficulty is switched, so a locked hard mode leaves the
        // current difficulty as it was.
        if (!unlocks.IsHardModeUnlock()) {
            CommonUtilityUI::FlyUI_UnLock_Text(DataTableUtility::GetDRGameBasic().HardModeUnlock());
            return;
        }
        ChapterManager::Instance().SwitchDiff(DifficultDifficulty);
        return menu(MenuPanelIndexEnum::MenuMain);
    case TaskEnum::Recruit:
        // The task form stays under the menu's relic page.
        return OpenMenu(MenuPanelIndexEnum::Relic);
    case TaskEnum::DailyBook:
    case TaskEnum::ChallengeDailyBookSimple:
    case TaskEnum::ChallengeDailyBookNormal:
    case TaskEnum::ChallengeDailyBookDiff:
    case TaskEnum::ChallengeDailyBookElite:
    case TaskEnum::ChallengeDailyBookHell:
    case TaskEnum::DailyBookSweep:
        return menu(MenuPanelIndexEnum::Adventure);
    case TaskEnum::HangUp:
    case TaskEnum::OffLineReward:
        // The reward form is opened by the mask's callback and not directly. Without a mask
        // component nothing opens, and in both cases the task form is left as it is.
        if (MenueReadyMaskComponent* mask = GameEntry::MenuMask())
            mask->ShowMask(0.0f, [] { UIExtension::OpenUIForm(UI(), UIFormId::OffLineRewardForm); });
        return;
    case TaskEnum::SignIn:
        UIExtension::OpenUIForm(UI(), UIFormId::SigninForm);
        return CloseTask();
    case TaskEnum::ChallengeClimbingMode:
    case TaskEnum::TrialRoadPassCount:
        if (!unlocks.IsTrialLandShopUnlock()) {
            CommonUtilityUI::FlyUI_UnLock_Text(DataTableUtility::GetDRGameBasic().TrialLandShopUnLock());
            return;
        }
        UIExtension::OpenUIForm(UI(), UIFormId::TrialLandForm);
        return CloseTask();
    case TaskEnum::GetRelicNumber:
    case TaskEnum::RoleGetRelicNumber_C:
    case TaskEnum::RoleGetRelicNumber_B:
    case TaskEnum::RoleGetRelicNumber_A:
    case TaskEnum::RoleGetRelicNumber_S:
    case TaskEnum::RoleGetRelicNumber_SS:
    case TaskEnum::RelicBoxOpenNumber:
        // All relic kinds share one lock check, and the toast takes its unlock data from
        // RecruitUnlock.
        if (!unlocks.IsRelicUnlock()) {
            CommonUtilityUI::FlyUI_UnLock_Text(DataTableUtility::GetDRGameBasic().RecruitUnlock());
            return;
        }
        return menu(MenuPanelIndexEnum::Relic);
    default:
        return;
    }
}

void TaskManager::CloseTask() {
    UIExtension::CloseUIForm(UI(), UIFormId::TaskFrom);
}

} // namespace game
