#include "game/activities/TaskManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>

#include "framework/EventHandler.h"
#include "game/battle/events/BattleRoleComposeActivatedResponseEventArgs.h"
#include "game/battle/events/StatisticsEnemyEvent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/TaskService.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/database/events/DBTaskDailyRefreshEvent.h"
#include "game/heroes/PlayerManager.h"

namespace game {

namespace {

constexpr int AchievementCategory = 3;
constexpr int DailyType = 1;
constexpr int WeekType = 2;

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

} // namespace

void TaskManager::Init() {
    m_IsInited = false;
    m_SaveIntervalTimer = 0.0f;
    // The tasks start over until the function unlock has opened them; a task file found then is not
    // read, and its save keeps the file it replaces as the module's last good copy.
    ModuleStart::Start(TaskService::Instance().ServiceName(),
                       {.load = [this](std::string_view text) { LoadData(text); },
                        .loaded =
                            [this] {
                                CheckData();
                                CheckRefresh();
                            },
                        .create = [this] { InitData(); },
                        .then =
                            [this] {
                                UpdateTaskNormalProgress(
                                    TaskEnum::PlayerLevel,
                                    static_cast<float>(PlayerManager::Instance().GetPlayerLevel()), -1);
                            },
                        .save = [this] { return SaveData(true); }},
                       FunctionUnlockManager::Instance().IsTaskUnlock());
    Clear();
    SubscribeGameEvent(StatisticsEnemyEvent::EventId(),
                       fw::EventHandler::Of(this, &TaskManager::OnKillMonster));
    SubscribeGameEvent(BattleRoleComposeActivatedResponseEventArgs::EventId(),
                       fw::EventHandler::Of(this, &TaskManager::OnCollectAirBox));
    SubscribeGameEvent(DBPlayerLevelUpEvent::EventId(),
                       fw::EventHandler::Of(this, &TaskManager::OnPlayerLevelUp));
    m_IsInited = true;
}

void TaskManager::Clear() {
    UnsubscribeGameEvent(StatisticsEnemyEvent::EventId(),
                         fw::EventHandler::Of(this, &TaskManager::OnKillMonster));
    UnsubscribeGameEvent(BattleRoleComposeActivatedResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &TaskManager::OnCollectAirBox));
    UnsubscribeGameEvent(DBPlayerLevelUpEvent::EventId(),
                         fw::EventHandler::Of(this, &TaskManager::OnPlayerLevelUp));
}

void TaskManager::OnPlayerLevelUp(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& levelUp = static_cast<const DBPlayerLevelUpEvent&>(e);
    if (levelUp.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    UpdateTaskNormalProgress(TaskEnum::PlayerLevel, static_cast<float>(levelUp.CurrentPlayerLevel), -1);
    SaveData(true);
}

void TaskManager::OnKillMonster(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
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

void TaskManager::OnCollectAirBox(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    AddTaskNormalProgress(TaskEnum::CollectAirBox, 1.f, -1);
}

void TaskManager::Update() {
    if (!m_IsInited) return;
    CheckRefresh();
    m_SaveIntervalTimer += 1.0f;
    if (m_SaveIntervalTimer >= SAVE_INTERVAL) AddTaskNormalProgress(TaskEnum::OnLineTime, 1.0f, -1);
}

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

std::vector<DBRef<DBTaskProgress>> TaskManager::BuildList(int type) {
    std::vector<DBRef<DBTaskProgress>> list;
    const int level = std::max(1, PlayerManager::Instance().GetPlayerInfo().TaskLevel);
    const DRTaskDaily& row = DataTableUtility::GetDRTaskDailyByLevel(type, level);
    for (int id : row.TaskLibIds())
        if (const DRTaskLib* task = DataTableUtility::GetDRTaskLib(id)) list.push_back(NewProgress(*task));
    return list;
}

std::vector<DBRef<DBTaskActivityProgress>> TaskManager::BuildBoxes() {
    std::vector<DBRef<DBTaskActivityProgress>> boxes;
    for (int index = 0; index < 5; ++index) {
        auto box = MakeDB<DBTaskActivityProgress>();
        box->index = index;
        box->progressValue = 20 * (index + 1);
        boxes.push_back(box);
    }
    return boxes;
}

void TaskManager::DailySetUp() {
    m_DailyRereshTime = GameClock::NextDayRefreshTime();
    m_CurrentDailyTaskActivity = 0;
    m_DailyTaskProgressList = BuildList(DailyType);
    m_DailyTaskActivityProgressList = BuildBoxes();
}

void TaskManager::WeekSetUp() {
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
    AddTaskNormalProgress(TaskEnum::TotalSignIn, 1.0f, -1);
}

void TaskManager::CheckData() {
    for (const DRTaskLib* row : DataTableUtility::GetDRTaskLibListByCategory(AchievementCategory)) {
        const bool has = std::any_of(m_TaskAchieveProgressList.begin(), m_TaskAchieveProgressList.end(),
                                     [&](const auto& p) { return p->taskId == row->Id(); });
        if (!has) m_TaskAchieveProgressList.push_back(NewProgress(*row));
    }
}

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

void TaskManager::Apply(std::vector<DBRef<DBTaskProgress>>& list, TaskEnum kind, float amount, int targetId,
                        bool add) {
    for (const auto& record : list) {
        const DRTaskLib* row = DataTableUtility::GetDRTaskLib(record->taskId);
        if (row == nullptr || row->TaskType() != static_cast<int>(kind) || record->taskState == 2) continue;
        const auto& roles = row->TaskRoleId();
        const bool anyTarget = roles.empty() || roles[0] == 0;
        if (!anyTarget && (roles.size() < 2 || roles[1] != targetId)) continue;
        record->taskCurrentProgress = add ? record->taskCurrentProgress + amount : amount;
        if (record->taskState == 0 && record->taskCurrentProgress >= record->taskTotalProgress)
            record->taskState = 1;
        return;
    }
}

void TaskManager::AddTaskNormalProgressNotSave(TaskEnum kind, float amount, int targetId) {
    Apply(m_DailyTaskProgressList, kind, amount, targetId, true);
    Apply(m_TaskWeekProgressList, kind, amount, targetId, true);
    Apply(m_TaskAchieveProgressList, kind, amount, targetId, true);
}

void TaskManager::AddTaskNormalProgress(TaskEnum kind, float amount, int targetId) {
    AddTaskNormalProgressNotSave(kind, amount, targetId);
    SaveData(kind != TaskEnum::OnLineTime);
}

void TaskManager::UpdateTaskNormalProgress(TaskEnum kind, float value, int targetId) {
    Apply(m_DailyTaskProgressList, kind, value, targetId, false);
    Apply(m_TaskWeekProgressList, kind, value, targetId, false);
    Apply(m_TaskAchieveProgressList, kind, value, targetId, false);
}

void TaskManager::GetTrialRoadLayer(int currentLayer) {
    UpdateTaskNormalProgress(TaskEnum::TrialRoadPassCount, static_cast<float>(currentLayer), -1);
}

void TaskManager::GetTrialRoadChallengeCount(int challengeNum) {
    UpdateTaskNormalProgress(TaskEnum::ChallengeClimbingMode, static_cast<float>(challengeNum), -1);
}

} // namespace game
