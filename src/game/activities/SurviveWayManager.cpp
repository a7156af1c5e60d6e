/*
 * Keeps one page of tasks at a time in m_DBData, moves their progress on game events and pays out
 * the task rewards and then the page reward. Init loads or builds the record, catches it up with
 * the heroes owned and only then subscribes the handlers. The handlers turn an event into a task
 * kind, a target and a value, and pass them to UpdateTaskNormalProgress, which sets the progress,
 * or AddTaskNormalProgress, which adds to it; both save and fire a refresh event. When the tasks
 * of a page are claimed, GrantPageReward swaps in the next page in table order. The forms work on
 * views built by GetSurviveWayVOData, so claims are checked again against the record.
 */
#include "game/activities/SurviveWayManager.h"

#include <algorithm>
#include <any>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/core/ModuleStart.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBKeyOf.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/SurviveWayService.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBRelicAddEvent.h"
#include "game/database/events/DBRelicBoxOpenEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleStarUpEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/database/events/DBRoleWeaponLevelUpEvent.h"
#include "game/database/events/DBSkillChipRelatedEvent.h"
#include "game/database/events/DBSurviveWayReceiveEvent.h"
#include "game/database/events/DBSurviveWayRefreshEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/relics/AddRelicData.h"
#include "game/relics/RelicViews.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/VOMallBaseInfo.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

// Mall commodities that advance the purchase kinds: the advertisement diamonds, the surprise prop, and
// every commodity of the hang-up shop's type.
constexpr int AdVideoDiamondCommodity = 8001;
constexpr int SurprisePropCommodity = 10302;
// Compared with the commodity's Type, while the two constants above are compared with its Id.
constexpr int HangupShopType = 6;
// Heroes and weapons above this level count for the level-forty kinds.
constexpr int FortyLevelFloor = 39;
constexpr int HardDifficulty = 2;

bool Succeeded(DBResponseResultEnum result) {
    return result == DBResponseResultEnum::SUCCESS;
}

std::vector<VOUIItemInfo> TaskRewardItems(const DRSurviveWayTask& row) {
    std::vector<VOUIItemInfo> items;
    for (const auto& reward : RewardUtility::ParseRewardInfo(row.SurvivalTaskreward()))
        if (reward) items.push_back(RewardUtility::VORewardInfoToVOUIItemInfo(*reward));
    return items;
}

std::vector<VOUIItemInfo> PageRewardItems(const DRSurviveWayPage& row) {
    std::vector<VOUIItemInfo> items;
    for (const VOItemInfo& item : RewardUtility::ParseRewardItemInfo(row.Survivalreward()))
        items.push_back(RewardUtility::VOItemInfoToVOUIItemInfo(item));
    return items;
}

// Claimed wins over the counts, so a claimed task cannot become claimable again through its
// progress. Otherwise reaching the total is enough: 10 of 10 is claimable, 9 of 10 is in progress.
int TaskStatusOf(const DBSurviveWayTaskInfo& task) {
    if (task.Receive) return VOSurviveWayTaskInfo::Claimed;
    return task.CurrentProgress >= task.TotalProgress ? VOSurviveWayTaskInfo::Claimable
                                                      : VOSurviveWayTaskInfo::InProgress;
}

// Copies type, target and total from the row into the record. Later progress checks read these
// saved copies and not the row, so a change of the table does not reach tasks already created.
DBRef<DBSurviveWayTaskInfo> NewTask(int taskId) {
    const DRSurviveWayTask& row = DataTableUtility::GetDRSurviveWayTask(taskId);
    auto task = MakeDB<DBSurviveWayTaskInfo>();
    task->TaskId = taskId;
    task->TaskType = static_cast<SurviveWayTaskEnum>(row.SurvivalTasktype());
    task->TaskTargetId = row.SurvivalTaskRoleId();
    task->TotalProgress = row.SurvivalTaskValues();
    return task;
}

// What of a module text the load would look up and the tables lack: its page, or one of its tasks.
std::string MissingRowsOf(std::string_view text) {
    // Runs on the raw text before anything is loaded. A text without a readable record yields an
    // empty answer here, since there is no id to look up; LoadData deals with a null record
    // itself.
    const auto read = DBKeyOf<DBRef<DBSurviveWayInfo>>(text, "SurviveWayInfo");
    if (!read || !*read) return "";
    const DBRef<DBSurviveWayInfo>& info = *read;
    if (DataTableUtility::LenientRow<DRSurviveWayPage>(info->PageId) == nullptr)
        return "键SurviveWayInfo的页PageId";
    for (const auto& task : info->Task) {
        // Null entries are passed over because LoadData removes them.
        if (task && DataTableUtility::LenientRow<DRSurviveWayTask>(task->TaskId) == nullptr)
            return "键SurviveWayInfo的任务TaskId";
    }
    return "";
}

} // namespace

void SurviveWayManager::Init() {
    ModuleStart::LoadOrCreate<SurviveWayService>({.load = [this](std::string_view text) { LoadData(text); },
                                                  .create = [this] { InitData(FirstPageId); },
                                                  .then =
                                                      [this] {
                                                          DealData();
                                                          // The flag stays set on a record whose page had no
                                                          // successor. Trying again at each start moves such a
                                                          // player on when the table has gained a page;
                                                          // without one, OpenNextPage just sets the flag
                                                          // again. The pointer can be read here because both
                                                          // LoadData and InitData leave a record behind.
                                                          if (m_DBData->ReceivePageReward) OpenNextPage();
                                                      },
                                                  .save = [this] { return SaveData(); },
                                                  .check = MissingRowsOf});
    auto on = [this](int id, void (SurviveWayManager::*handler)(void*, const fw::GameEventArgs&)) {
        return std::make_pair(id, fw::EventHandler::Of(this, handler));
    };
    // Built afresh: a second Init, or one on another event component, holds each handler once.
    m_Subscriptions.UnsubscribeAll();
    m_Subscriptions = GameEventSubscriptions({
        on(DBRoleLevelUpEvent::EventId(), &SurviveWayManager::OnRoleLevelUp),
        on(DBRoleBreakThroughEvent::EventId(), &SurviveWayManager::OnRoleBreakThrough),
        on(DBRoleUnlockEvent::EventId(), &SurviveWayManager::OnRoleUnlock),
        on(DBRoleWeaponLevelUpEvent::EventId(), &SurviveWayManager::OnWeaponLevelUp),
        on(DBRoleStarUpEvent::EventId(), &SurviveWayManager::OnRoleStarUp),
        on(DBCommodityBuyEvent::EventId(), &SurviveWayManager::OnCommodityBuy),
        on(StagePassEvent::EventId(), &SurviveWayManager::OnStagePass),
        on(DBSkillChipRelatedEvent::EventId(), &SurviveWayManager::OnSkillChip),
        on(DBRelicAddEvent::EventId(), &SurviveWayManager::OnRelicAdd),
        on(DBRelicBoxOpenEvent::EventId(), &SurviveWayManager::OnRelicBoxOpen),
    });
    // Subscribed after the record is loaded and caught up, so on a first start no handler runs
    // against an empty m_DBData.
    m_Subscriptions.SubscribeAll();
}

void SurviveWayManager::Clear() {
    m_Subscriptions.UnsubscribeAll();
}

void SurviveWayManager::LoadData(std::optional<std::string_view> sourceData) {
    SurviveWayService& service = SurviveWayService::Instance();
    service.LoadData(sourceData);
    m_DBData = service.SurviveWayInfo;
    // A stored null is a damaged record: the first page stands in for it.
    if (!m_DBData) {
        InitData(FirstPageId);
        return;
    }
    // The page row decides which tasks belong to the record; saved tasks it does not list are
    // dropped, together with null entries. DealData and FindOpenTask rely on this, as they read
    // through the entries without a null check.
    const DRSurviveWayPage& page = DataTableUtility::GetDRSurviveWayPage(m_DBData->PageId);
    const std::vector<int>& listed = page.Survivaltask();
    auto& tasks = m_DBData->Task;
    const auto stale = std::remove_if(tasks.begin(), tasks.end(), [&](const DBRef<DBSurviveWayTaskInfo>& t) {
        return !t || std::find(listed.begin(), listed.end(), t->TaskId) == listed.end();
    });
    // A list with nothing to drop is kept as it is, with its progress and order.
    if (stale == tasks.end()) return;
    tasks.erase(stale, tasks.end());
    // Fills the gaps with fresh tasks at the end of the list. For a page listing 1, 2, 3 and a
    // record holding 1, 2, 9, task 9 goes, 1 and 2 keep their progress and 3 is added. The order
    // does not matter to the form, since GetSurviveWayVOData walks the page's list.
    for (int id : listed) {
        const bool has =
            std::any_of(tasks.begin(), tasks.end(), [&](const auto& t) { return t->TaskId == id; });
        if (!has) tasks.push_back(NewTask(id));
    }
}

bool SurviveWayManager::SaveData() {
    // Without a record there is nothing to write, and the service keeps what it holds.
    if (!m_DBData) return false;
    SurviveWayService& service = SurviveWayService::Instance();
    service.SurviveWayInfo = m_DBData;
    return service.SaveData();
}

void SurviveWayManager::InitData(int pageId) {
    const DRSurviveWayPage& page = DataTableUtility::GetDRSurviveWayPage(pageId);
    // Built completely before it replaces m_DBData, so an exception from a row lookup leaves the
    // old record in place. Saving is left to the caller.
    auto info = MakeDB<DBSurviveWayInfo>();
    info->PageId = pageId;
    for (int id : page.Survivaltask())
        info->Task.push_back(NewTask(id));
    m_DBData = info;
}

// Sets the kinds whose progress can be read from the heroes owned right now, so a new page does
// not start at 0 for what the player already has. The other kinds count actions, which cannot be
// recomputed, and keep their saved progress. Neither saves nor fires an event; the callers save
// afterwards.
void SurviveWayManager::DealData() {
    if (!m_DBData) return;
    NewRoleManager& roles = NewRoleManager::Instance();
    const int unlocked = static_cast<int>(roles.GetAllUnlockRoles().Size());
    int heroesAbove = 0;
    int weaponsAbove = 0;
    for (const auto& [roleId, role] : roles.GetAllUnlockRoles()) {
        if (!role) continue;
        if (role->roleLevel > FortyLevelFloor) ++heroesAbove;
        if (role->weaponInfo && role->weaponInfo->weaponLevel > FortyLevelFloor) ++weaponsAbove;
    }
    for (const auto& task : m_DBData->Task) {
        // A claimed task keeps the progress it was claimed with.
        if (task->Receive) continue;
        switch (task->TaskType) {
        case SurviveWayTaskEnum::SpecificRoleLevel:
            // A locked hero has no level to read, so its task keeps the progress it has.
            if (roles.IsRoleUnlock(task->TaskTargetId))
                SetProgress(*task, roles.GetRoleInfo(task->TaskTargetId).RoleLevel);
            break;
        case SurviveWayTaskEnum::GetRoleNum:
            SetProgress(*task, unlocked);
            break;
        case SurviveWayTaskEnum::ArriveLvlForty:
            SetProgress(*task, heroesAbove);
            break;
        case SurviveWayTaskEnum::WeaponArriveLvlForty:
            SetProgress(*task, weaponsAbove);
            break;
        default:
            break;
        }
    }
}

// Goes by position in the table, not by id: with pages 1, 2, 5 the page after 2 is 5. On the last
// page, or when the current page is not in the table, the record stays and is flagged as finished.
// Does not save.
void SurviveWayManager::OpenNextPage() {
    if (!m_DBData) return;
    const auto pages = DataTableUtility::GetAllDRSurviveWayPage();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]->Id() != m_DBData->PageId) continue;
        if (i + 1 < pages.size()) {
            InitData(pages[i + 1]->Id());
            // The new tasks start at 0; hero levels and counts already reached are filled in
            // before the page is shown or saved.
            DealData();
            return;
        }
        break;
    }
    m_DBData->ReceivePageReward = true;
}

// Finds the first unclaimed task of the kind with exactly this target; kinds without a target use
// 0. Claimed tasks are passed over, so late events do not touch them. Two open tasks with the same
// kind and target are not advanced together: only the first moves until it is claimed.
DBRef<DBSurviveWayTaskInfo> SurviveWayManager::FindOpenTask(SurviveWayTaskEnum kind, int targetId) const {
    if (!m_DBData) return nullptr;
    for (const auto& task : m_DBData->Task)
        if (task->TaskType == kind && task->TaskTargetId == targetId && !task->Receive) return task;
    return nullptr;
}

void SurviveWayManager::SetProgress(DBSurviveWayTaskInfo& task, int value) {
    // Capped at the total, so a hero of level 45 shows 40/40 on a level 40 task. There is no lower
    // limit: a smaller value sets the progress back.
    task.CurrentProgress = std::min(value, task.TotalProgress);
}

// For values that are a current state, such as a level or a count of heroes. Sending the same
// value twice changes nothing, unlike with AddTaskNormalProgress. Without an open task of the kind
// there is no save and no event.
void SurviveWayManager::UpdateTaskNormalProgress(SurviveWayTaskEnum kind, int targetId, int value) {
    DBRef<DBSurviveWayTaskInfo> task = FindOpenTask(kind, targetId);
    if (!task) return;
    SetProgress(*task, value);
    FireGameEvent(this, DBSurviveWayRefreshEvent::Create(SaveResult(SaveData())));
}

// For single actions: the value is added to what is saved, so an event must reach this once per
// action. With 8 of 10 done, adding 5 stores 10 and the surplus is lost.
void SurviveWayManager::AddTaskNormalProgress(SurviveWayTaskEnum kind, int targetId, int value) {
    DBRef<DBSurviveWayTaskInfo> task = FindOpenTask(kind, targetId);
    if (!task) return;
    SetProgress(*task, task->CurrentProgress + value);
    FireGameEvent(this, DBSurviveWayRefreshEvent::Create(SaveResult(SaveData())));
}

void SurviveWayManager::GetTrialRoadLayer(int currentLayer) {
    // The layer reached is itself the progress, so it replaces the saved value.
    UpdateTaskNormalProgress(SurviveWayTaskEnum::TrialWayPassCount, 0, currentLayer);
}

void SurviveWayManager::GetTrialRoadChallengeCount(int challengeNum) {
    UpdateTaskNormalProgress(SurviveWayTaskEnum::TrialWayChallengeCount, 0, challengeNum);
}

float SurviveWayManager::GetProgress() const {
    // An empty list must be caught here, because the division below would have a zero divisor.
    if (!m_DBData || m_DBData->Task.empty()) return 0.f;
    int claimed = 0;
    for (const DBRef<DBSurviveWayTaskInfo>& task : m_DBData->Task)
        if (task != nullptr && task->Receive) ++claimed;
    // The share of claimed tasks, not of finished ones: with 2 of 8 claimed it is 0.25, however
    // many more are ready to claim.
    return static_cast<float>(claimed) / static_cast<float>(m_DBData->Task.size());
}

// Looks at the tasks alone; an unclaimed page reward does not light the tag.
bool SurviveWayManager::HasRedTag() const {
    if (!m_DBData) return false;
    return std::any_of(m_DBData->Task.begin(), m_DBData->Task.end(), [](const auto& task) {
        return task && TaskStatusOf(*task) == VOSurviveWayTaskInfo::Claimable;
    });
}

std::string SurviveWayManager::TaskTip(const DBSurviveWayTaskInfo& task) {
    const DRSurviveWayTask& row = DataTableUtility::GetDRSurviveWayTask(task.TaskId);
    // The text key carries the number of the task type, so type 3 reads text_survival_3. Changing
    // the values of SurviveWayTaskEnum would point the tasks at other texts.
    const std::string key = "text_survival_" + std::to_string(static_cast<int>(task.TaskType));
    const std::string target = std::to_string(task.TaskTargetId);
    // TargetType tells which family of names the target id belongs to, and so which key prefix
    // names it in the text. Type 0 has no target and passes only the total; an unlisted type gives
    // an empty tip.
    switch (row.TargetType()) {
    case 0:
        return LocalizedText(key, task.TotalProgress);
    case 1:
        return LocalizedText(key, task.TotalProgress, LocalizedText("text_name_role_" + target));
    case 2:
        return LocalizedText(key, task.TotalProgress, LocalizedText("text_Atlas_" + target));
    case 3:
        return LocalizedText(key, task.TotalProgress, LocalizedText("text_relics_" + target));
    default:
        return {};
    }
}

// Picks one task to show beside the button: the first claimable one, else the first unclaimed one,
// else the first of the list, which happens when all are claimed.
std::string SurviveWayManager::GetButtonTitle() const {
    if (!m_DBData || m_DBData->Task.empty()) return {};
    const DBSurviveWayTaskInfo* chosen = nullptr;
    for (const auto& task : m_DBData->Task)
        if (task && TaskStatusOf(*task) == VOSurviveWayTaskInfo::Claimable) {
            chosen = task.get();
            break;
        }
    if (chosen == nullptr)
        for (const auto& task : m_DBData->Task)
            if (task && !task->Receive) {
                chosen = task.get();
                break;
            }
    // The list was found non-empty above, so front() is valid.
    if (chosen == nullptr) chosen = m_DBData->Task.front().get();
    if (chosen == nullptr) return {};
    // The mark goes by the progress alone: 3 of 10 gives (3/10) in one colour, a reached total the
    // completed text in the other. A claimed task shown as the last resort thus normally reads as
    // completed.
    const std::string mark =
        chosen->CurrentProgress < chosen->TotalProgress
            ? fw::Text::Format("[color=#da4a4a] ({0}/{1})[/color]", chosen->CurrentProgress,
                               chosen->TotalProgress)
            : "[color=#3C7154] (" + LocalizedText("text_survival_completed") + ")[/color]";
    return TaskTip(*chosen) + mark;
}

VOSurviveWayInfo SurviveWayManager::GetSurviveWayVOData() const {
    VOSurviveWayInfo view;
    if (!m_DBData) return view;
    const DRSurviveWayPage& page = DataTableUtility::GetDRSurviveWayPage(m_DBData->PageId);
    view.PageId = m_DBData->PageId;
    view.PageIndex = page.Survivalchapter();
    view.PageReward = PageRewardItems(page);
    // One group per status. The status is used as the index, so the three constants of
    // VOSurviveWayTaskInfo must stay within 0 to 2.
    std::vector<VOSurviveWayTaskInfo> groups[3];
    // Walking the page's list and not the record gives the tasks in the order of the table within
    // a group, whatever order they were saved in.
    for (int id : page.Survivaltask()) {
        const auto found = std::find_if(m_DBData->Task.begin(), m_DBData->Task.end(),
                                        [id](const auto& task) { return task && task->TaskId == id; });
        // A listed task without a record is left out of the view.
        if (found == m_DBData->Task.end()) continue;
        const DBSurviveWayTaskInfo& record = **found;
        VOSurviveWayTaskInfo task;
        task.TaskId = record.TaskId;
        task.TaskType = record.TaskType;
        task.TargetId = record.TaskTargetId;
        task.CurrentProgress = record.CurrentProgress;
        task.TotalProgress = record.TotalProgress;
        task.TaskReward = TaskRewardItems(DataTableUtility::GetDRSurviveWayTask(id));
        task.TaskStatus = TaskStatusOf(record);
        task.TaskTip = TaskTip(record);
        groups[task.TaskStatus].push_back(std::move(task));
    }
    // The order shown is claimable, in progress, claimed, so what the player can act on comes
    // first. The groups are emptied by the moves and not used again.
    for (int status :
         {VOSurviveWayTaskInfo::Claimable, VOSurviveWayTaskInfo::InProgress, VOSurviveWayTaskInfo::Claimed})
        for (VOSurviveWayTaskInfo& task : groups[status])
            view.Tasks.push_back(std::move(task));
    view.IsReceive = AllTasksClaimed();
    return view;
}

bool SurviveWayManager::AllTasksClaimed() const {
    if (!m_DBData) return false;
    // True for an empty list as well, so a page without tasks counts as claimed.
    return std::all_of(m_DBData->Task.begin(), m_DBData->Task.end(),
                       [](const auto& task) { return task && task->Receive; });
}

void SurviveWayManager::ReceiveTaskReward(const VOSurviveWayTaskInfo& task) {
    if (!m_DBData || task.TaskStatus != VOSurviveWayTaskInfo::Claimable) return;
    const auto found = std::find_if(m_DBData->Task.begin(), m_DBData->Task.end(),
                                    [&](const auto& t) { return t && t->TaskId == task.TaskId; });
    // The view passed in may be older than the record, for instance after a second tap on the same
    // button. The status is therefore taken from the record again, so a task already claimed is
    // not paid twice.
    if (found == m_DBData->Task.end() || TaskStatusOf(**found) != VOSurviveWayTaskInfo::Claimable) return;
    // The reward is granted before the task is marked, so a reward that cannot be granted leaves the task
    // to claim.
    RewardUtility::FormData granted;
    try {
        granted = RewardUtility::RewardConversion(
            TaskRewardItems(DataTableUtility::GetDRSurviveWayTask(task.TaskId)), TaskRewardMethod);
    } catch (const std::exception& e) {
        fw::Log::Error("求生之路任务奖励无法发放（SurviveWayTask row {0}）：{1}", task.TaskId, e.what());
        return;
    }
    (*found)->Receive = true;
    // The claim stands in memory even when the save fails; the event carries the outcome of the
    // save along with the reward.
    const bool saved = SaveData();
    FireGameEvent(this, DBSurviveWayReceiveEvent::Create(granted, SaveResult(saved)));
}

void SurviveWayManager::ReceiveTotalReward(const VOSurviveWayInfo& data, bool video) {
    (void)data;
    // Decides on the record, not on the view handed in: the page must be unpaid and its tasks
    // claimed.
    if (!m_DBData || m_DBData->ReceivePageReward || !AllTasksClaimed()) return;
    if (!video) {
        GrantPageReward(false);
        return;
    }
    // Kept by value because the record may have moved to another page by the time the
    // advertisement ends. If page 2 was offered and page 3 is open by then, the claim does
    // nothing.
    const int pageId = m_DBData->PageId;
    // The claim runs later (after the advertisement); it only pays out for the page it was offered on.
    auto claim = [this, pageId] {
        // The same conditions as at the start are tested again, since time has passed and another
        // claim may have gone through in between.
        if (m_DBData && m_DBData->PageId == pageId && !m_DBData->ReceivePageReward && AllTasksClaimed())
            GrantPageReward(true);
    };
    // Takes the claim by copy, and the inner callback copies it again, because the callback may
    // run after this method has returned. Without an SDK nothing happens and the reward stays to
    // claim.
    auto showAds = [claim] {
        if (ISDKCalls* sdk = GameEntry::SDKCalls())
            sdk->ShowAds(
                [claim](bool success, const std::string&) {
                    if (success) claim();
                },
                PageRewardMethod, 0);
    };
    // Without a ticket the advertisement starts at once. With one, the ticket manager gets both
    // ways: showing the advertisement, or the claim directly.
    if (AdsTicketManager::Instance().GetAdsTicketNum() < 1)
        showAds();
    else
        AdsTicketManager::Instance().OpenTicketFormOrJustUse(showAds, claim, nullptr);
}

void SurviveWayManager::GrantPageReward(bool doubled) {
    // Read before the page changes; afterwards m_DBData->PageId may name the next page, while the
    // reward and the error text belong to this one.
    const DRSurviveWayPage& page = DataTableUtility::GetDRSurviveWayPage(m_DBData->PageId);
    // The next page opens first; a reward that cannot be granted puts the finished page back.
    const DBRef<DBSurviveWayInfo> before = m_DBData;
    // Works on a copy because OpenNextPage sets ReceivePageReward on the current record when no
    // page follows. Set on the original, that flag would survive the restore below and block the
    // claim. The task pointers are shared with the original, which is fine as this path changes no
    // task of the old page.
    m_DBData = std::make_shared<DBSurviveWayInfo>(*before);
    RewardUtility::FormData granted;
    try {
        // Placed inside the try and ahead of the grant: if the next page cannot be built, nothing
        // has been handed out yet.
        OpenNextPage();
        std::vector<VOUIItemInfo> items = PageRewardItems(page);
        if (doubled)
            for (VOUIItemInfo& item : items) {
                item.PropSituation = VOUIItemInfo::DoubledSituation;
                item.SetNumber(item.Number() * VideoFactor);
            }
        granted = RewardUtility::RewardConversion(items, PageRewardMethod);
    } catch (const std::exception& e) {
        // Going back to the old record leaves the page reward unclaimed, so it can be tried again.
        // Nothing is saved on this path.
        m_DBData = before;
        fw::Log::Error("求生之路篇章奖励无法发放（SurviveWayPage row {0}）：{1}", page.Id(), e.what());
        return;
    }
    const bool saved = SaveData();
    FireGameEvent(this, DBSurviveWayReceiveEvent::Create(granted, SaveResult(saved)));
}

void SurviveWayManager::OpenSurviveWay() const {
    if (ReceivePageReward()) return;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::SurviveWayForm);
}

// Takes the player to the place where the task kind is advanced. Locked features show a message
// and leave the survive-way form open. Most of the open targets replace the form; the exceptions
// are the hero form and the main page.
void SurviveWayManager::Jump(SurviveWayTaskEnum type, int targetId) {
    fw::UIComponent* ui = GameEntry::UI();
    auto closeForm = [ui] { UIExtension::CloseUIForm(ui, UIFormId::SurviveWayForm); };
    // Opens the menu on the panel first and closes the survive-way form after it.
    auto menu = [&](MenuPanelIndexEnum panel) {
        UIExtension::OpenUIForm(ui, UIFormId::MenuForm, std::any(panel));
        closeForm();
    };
    // The mall is reachable only while the SDK reports its purchase switch as on; otherwise the
    // jump does nothing. The tab is set before the menu opens, so the mall panel can find it when
    // it is shown.
    auto mall = [&](int tab) {
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk == nullptr || !sdk->GetInpSwitch()) return;
        MallManager::Instance().ShowTarget = tab;
        menu(MenuPanelIndexEnum::Mall);
    };
    const FunctionUnlockManager& unlocks = FunctionUnlockManager::Instance();
    const DRGameBasic& basic = DataTableUtility::GetDRGameBasic();
    switch (type) {
    case SurviveWayTaskEnum::SpecificRoleLevel:
        if (!unlocks.IsRoleUnlock()) {
            CommonUtilityUI::FlyUIText(LocalizedText("text_main_prompt_unlock"));
            return;
        }
        // The list holds just the one hero, so the form has no other to switch to. The survive-way
        // form is not closed here.
        UIExtension::OpenUIForm(
            ui, UIFormId::RoleEquipCultivateForm,
            std::any(RoleEquipCultivateFormData{.RoleId = targetId, .RoleList = {targetId}}));
        return;
    case SurviveWayTaskEnum::AdVideoDiamond:
        return mall(2);
    case SurviveWayTaskEnum::SurpriseProp:
        return mall(0);
    case SurviveWayTaskEnum::HangupShopGoods:
        return mall(4);
    case SurviveWayTaskEnum::ArriveLvlForty:
    case SurviveWayTaskEnum::WeaponArriveLvlForty:
    case SurviveWayTaskEnum::CharactersStarUp:
    case SurviveWayTaskEnum::SkillChipCount:
        return menu(MenuPanelIndexEnum::Role);
    case SurviveWayTaskEnum::DifficultPass:
        if (!unlocks.IsHardModeUnlock()) {
            CommonUtilityUI::FlyUI_UnLock_Text(basic.HardModeUnlock());
            return;
        }
        // The difficulty is switched before the menu opens, so the main page comes up with it
        // already set.
        ChapterManager::Instance().SwitchDiff(HardDifficulty);
        // The survive-way form stays open over the main page.
        UIExtension::OpenUIForm(ui, UIFormId::MenuForm, std::any(MenuPanelIndexEnum::MenuMain));
        return;
    case SurviveWayTaskEnum::TrialWayChallengeCount:
    case SurviveWayTaskEnum::TrialWayPassCount:
        if (!unlocks.IsTrialLandShopUnlock()) {
            CommonUtilityUI::FlyUI_UnLock_Text(basic.TrialLandShopUnLock());
            return;
        }
        closeForm();
        UIExtension::OpenUIForm(ui, UIFormId::TrialLandForm);
        return;
    case SurviveWayTaskEnum::GetRelicNumber:
    case SurviveWayTaskEnum::RoleGetRelicNumber_C:
    case SurviveWayTaskEnum::RoleGetRelicNumber_B:
    case SurviveWayTaskEnum::RoleGetRelicNumber_A:
    case SurviveWayTaskEnum::RoleGetRelicNumber_S:
    case SurviveWayTaskEnum::RoleGetRelicNumber_SS:
    case SurviveWayTaskEnum::RelicBoxOpenNumber:
        if (!unlocks.IsRelicUnlock()) {
            CommonUtilityUI::FlyUI_UnLock_Text(basic.RecruitUnlock());
            return;
        }
        return menu(MenuPanelIndexEnum::Relic);
    default:
        // Heroes owned: the form's jump panel answers instead.
        return;
    }
}

// ---- Progress events ----

void SurviveWayManager::OnRoleLevelUp(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleLevelUpEvent&>(e);
    if (!Succeeded(up.ResponseResult) || !up.Role) return;
    // One level-up can serve two tasks: the hero's own level task, found through its id as target,
    // and the level-forty count below.
    UpdateTaskNormalProgress(SurviveWayTaskEnum::SpecificRoleLevel, up.Role->roleId, up.Role->roleLevel);
    // Counted anew from the heroes owned instead of adding 1, so a hero going from 40 to 41 is not
    // counted twice.
    int above = 0;
    for (const auto& [roleId, role] : NewRoleManager::Instance().GetAllUnlockRoles())
        if (role && role->roleLevel > FortyLevelFloor) ++above;
    UpdateTaskNormalProgress(SurviveWayTaskEnum::ArriveLvlForty, 0, above);
}

void SurviveWayManager::OnRoleBreakThrough(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleBreakThroughEvent&>(e);
    if (!Succeeded(up.ResponseResult) || !up.Role) return;
    // Sets the level the hero has after the breakthrough; the level-forty count is not touched.
    UpdateTaskNormalProgress(SurviveWayTaskEnum::SpecificRoleLevel, up.Role->roleId, up.Role->roleLevel);
}

void SurviveWayManager::OnRoleUnlock(void*, const fw::GameEventArgs& e) {
    const auto& unlock = static_cast<const DBRoleUnlockEvent&>(e);
    if (!Succeeded(unlock.ResponseResult)) return;
    // The full number of heroes replaces the progress, so a repeated event cannot raise it twice.
    const int unlocked = static_cast<int>(NewRoleManager::Instance().GetAllUnlockRoles().Size());
    UpdateTaskNormalProgress(SurviveWayTaskEnum::GetRoleNum, 0, unlocked);
}

void SurviveWayManager::OnWeaponLevelUp(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleWeaponLevelUpEvent&>(e);
    if (!Succeeded(up.ResponseResult)) return;
    // The same recount as for heroes, with a check for those without weapon data.
    int above = 0;
    for (const auto& [roleId, role] : NewRoleManager::Instance().GetAllUnlockRoles())
        if (role && role->weaponInfo && role->weaponInfo->weaponLevel > FortyLevelFloor) ++above;
    UpdateTaskNormalProgress(SurviveWayTaskEnum::WeaponArriveLvlForty, 0, above);
}

void SurviveWayManager::OnRoleStarUp(void*, const fw::GameEventArgs& e) {
    const auto& up = static_cast<const DBRoleStarUpEvent&>(e);
    // A successful response is not enough: the event also has to say that the star really went up.
    if (!Succeeded(up.ResponseResult) || !static_cast<bool>(up.IsUp)) return;
    AddTaskNormalProgress(SurviveWayTaskEnum::CharactersStarUp, 0, 1);
}

void SurviveWayManager::OnCommodityBuy(void*, const fw::GameEventArgs& e) {
    const auto& buy = static_cast<const DBCommodityBuyEvent&>(e);
    const std::shared_ptr<VOMallBaseInfo>& info = buy.CommodityInfo;
    if (!Succeeded(buy.ResponseResult) || !info) return;
    // The three tests are independent, since the third goes by type: one purchase may advance an
    // id task and the hang-up shop task. Each match adds 1 per event, whatever the amount bought.
    if (info->Id == AdVideoDiamondCommodity) AddTaskNormalProgress(SurviveWayTaskEnum::AdVideoDiamond, 0, 1);
    if (info->Id == SurprisePropCommodity) AddTaskNormalProgress(SurviveWayTaskEnum::SurpriseProp, 0, 1);
    if (info->Type == HangupShopType) AddTaskNormalProgress(SurviveWayTaskEnum::HangupShopGoods, 0, 1);
}

void SurviveWayManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    const auto& pass = static_cast<const StagePassEvent&>(e);
    // The stage type is tested before the row lookup below, so ids of other stage types do not
    // reach the chapter stage table.
    if (static_cast<BattleFinishResultEnum>(pass.ResultEnum) != BattleFinishResultEnum::MISSION_SUCESS ||
        pass.StageType != StagePassEvent::ChapterStage)
        return;
    if (DataTableUtility::GetDRChapterStage(pass.StageId).StageDifficulty() == HardDifficulty)
        AddTaskNormalProgress(SurviveWayTaskEnum::DifficultPass, 0, 1);
}

void SurviveWayManager::OnSkillChip(void*, const fw::GameEventArgs& e) {
    const auto& chip = static_cast<const DBSkillChipRelatedEvent&>(e);
    if (!Succeeded(chip.ResponseResult) ||
        static_cast<ChipNotifyEnum>(chip.notifyEnum) != ChipNotifyEnum::BUY)
        return;
    // UnlockCount replaces the progress and the hero's id is the target, so only a task for this
    // very hero moves.
    UpdateTaskNormalProgress(SurviveWayTaskEnum::SkillChipCount, chip.RoleId, chip.UnlockCount);
}

void SurviveWayManager::OnRelicAdd(void*, const fw::GameEventArgs& e) {
    const auto& add = static_cast<const DBRelicAddEvent&>(e);
    const std::vector<std::shared_ptr<AddRelicData>>& relics = add.RelicData;
    for (const auto& relic : relics) {
        // Each relic entry is handled alone and may save and fire twice, once for each kind of
        // task below.
        if (!relic) continue;
        const DRRelicStarLevelLib& row = DataTableUtility::GetDRRelicStarLevelLibById(relic->RelicId);
        // Here the target is the quality, for relics of any hero; the kinds below have the hero as
        // target and the quality in the kind.
        AddTaskNormalProgress(SurviveWayTaskEnum::GetRelicNumber, row.RelicQuality(), relic->Number);
        // Quality 1 gives the C kind itself and quality 3 gives C + 3 - 1, two values further. The
        // five kinds must therefore stay consecutive in the enum, in the order of the qualities;
        // anything outside 1 to 5 would land on an unrelated kind and is kept out.
        if (row.RelicQuality() >= 1 && row.RelicQuality() <= 5)
            AddTaskNormalProgress(
                static_cast<SurviveWayTaskEnum>(static_cast<int>(SurviveWayTaskEnum::RoleGetRelicNumber_C) +
                                                row.RelicQuality() - 1),
                row.RelicRole(), relic->Number);
    }
}

void SurviveWayManager::OnRelicBoxOpen(void*, const fw::GameEventArgs& e) {
    const auto& open = static_cast<const DBRelicBoxOpenEvent&>(e);
    const std::shared_ptr<VORelicGetPopupInfo>& popup = open.RelicPopupData;
    if (!Succeeded(open.ResponseResult) || !popup) return;
    // Counts the relics obtained, not the openings: a popup with ten relics adds 10 to the task
    // whose target is its KeyId.
    AddTaskNormalProgress(SurviveWayTaskEnum::RelicBoxOpenNumber, popup->KeyId,
                          static_cast<int>(popup->RelicList.size()));
}

} // namespace game
