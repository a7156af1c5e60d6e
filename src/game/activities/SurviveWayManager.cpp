#include "game/activities/SurviveWayManager.h"

#include "game/core/GameEntry.h"
#include "game/core/ModuleStart.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

#include <algorithm>
#include <vector>

#include "game/core/GameEventFire.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/DBKeyOf.h"
#include "game/database/SurviveWayService.h"
#include "game/database/events/DBSurviveWayRefreshEvent.h"
#include "game/heroes/NewRoleManager.h"

namespace game {

namespace {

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
    const auto read = DBKeyOf<DBRef<DBSurviveWayInfo>>(text, "SurviveWayInfo");
    if (!read || !*read) return "";
    const DBRef<DBSurviveWayInfo>& info = *read;
    if (DataTableUtility::LenientRow<DRSurviveWayPage>(info->PageId) == nullptr)
        return "键SurviveWayInfo的页PageId";
    for (const auto& task : info->Task) {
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
                                                          if (m_DBData->ReceivePageReward) OpenNextPage();
                                                      },
                                                  .save = [this] { return SaveData(); },
                                                  .check = MissingRowsOf});
}

void SurviveWayManager::Clear() {
    // The page's progress is fed by calls from the other features; nothing is subscribed to undo.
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
    const DRSurviveWayPage& page = DataTableUtility::GetDRSurviveWayPage(m_DBData->PageId);
    const std::vector<int>& listed = page.Survivaltask();
    auto& tasks = m_DBData->Task;
    const auto stale = std::remove_if(tasks.begin(), tasks.end(), [&](const DBRef<DBSurviveWayTaskInfo>& t) {
        return !t || std::find(listed.begin(), listed.end(), t->TaskId) == listed.end();
    });
    if (stale == tasks.end()) return;
    tasks.erase(stale, tasks.end());
    for (int id : listed) {
        const bool has =
            std::any_of(tasks.begin(), tasks.end(), [&](const auto& t) { return t->TaskId == id; });
        if (!has) tasks.push_back(NewTask(id));
    }
}

bool SurviveWayManager::SaveData() {
    if (!m_DBData) return false;
    SurviveWayService& service = SurviveWayService::Instance();
    service.SurviveWayInfo = m_DBData;
    return service.SaveData();
}

void SurviveWayManager::InitData(int pageId) {
    const DRSurviveWayPage& page = DataTableUtility::GetDRSurviveWayPage(pageId);
    auto info = MakeDB<DBSurviveWayInfo>();
    info->PageId = pageId;
    for (int id : page.Survivaltask())
        info->Task.push_back(NewTask(id));
    m_DBData = info;
}

void SurviveWayManager::DealData() {
    if (!m_DBData) return;
    NewRoleManager& roles = NewRoleManager::Instance();
    int unlocked = 0;
    for (int roleId : roles.GetNewRoleIdList())
        if (roles.IsRoleUnlock(roleId)) ++unlocked;
    for (const auto& task : m_DBData->Task) {
        if (task->Receive) continue;
        if (task->TaskType == SurviveWayTaskEnum::SpecificRoleLevel && roles.IsRoleUnlock(task->TaskTargetId))
            SetProgress(*task, roles.GetRoleInfo(task->TaskTargetId).RoleLevel);
        else if (task->TaskType == SurviveWayTaskEnum::GetRoleNum)
            SetProgress(*task, unlocked);
    }
}

void SurviveWayManager::OpenNextPage() {
    if (!m_DBData) return;
    const auto pages = DataTableUtility::GetAllDRSurviveWayPage();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]->Id() != m_DBData->PageId) continue;
        if (i + 1 < pages.size()) {
            InitData(pages[i + 1]->Id());
            DealData();
            return;
        }
        break;
    }
    m_DBData->ReceivePageReward = true;
}

DBRef<DBSurviveWayTaskInfo> SurviveWayManager::FindOpenTask(SurviveWayTaskEnum kind, int targetId) const {
    if (!m_DBData) return nullptr;
    for (const auto& task : m_DBData->Task)
        if (task->TaskType == kind && task->TaskTargetId == targetId && !task->Receive) return task;
    return nullptr;
}

void SurviveWayManager::SetProgress(DBSurviveWayTaskInfo& task, int value) {
    task.CurrentProgress = std::min(value, task.TotalProgress);
}

void SurviveWayManager::UpdateTaskNormalProgress(SurviveWayTaskEnum kind, int targetId, int value) {
    DBRef<DBSurviveWayTaskInfo> task = FindOpenTask(kind, targetId);
    if (!task) return;
    SetProgress(*task, value);
    FireGameEvent(this, DBSurviveWayRefreshEvent::Create(SaveResult(SaveData())));
}

void SurviveWayManager::AddTaskNormalProgress(SurviveWayTaskEnum kind, int targetId, int value) {
    DBRef<DBSurviveWayTaskInfo> task = FindOpenTask(kind, targetId);
    if (!task) return;
    SetProgress(*task, task->CurrentProgress + value);
    FireGameEvent(this, DBSurviveWayRefreshEvent::Create(SaveResult(SaveData())));
}

void SurviveWayManager::GetTrialRoadLayer(int currentLayer) {
    UpdateTaskNormalProgress(SurviveWayTaskEnum::TrialWayPassCount, 0, currentLayer);
}

void SurviveWayManager::GetTrialRoadChallengeCount(int challengeNum) {
    UpdateTaskNormalProgress(SurviveWayTaskEnum::TrialWayChallengeCount, 0, challengeNum);
}

float SurviveWayManager::GetProgress() const {
    if (!m_DBData || m_DBData->Task.empty()) return 0.f;
    int finished = 0;
    for (const DBRef<DBSurviveWayTaskInfo>& task : m_DBData->Task)
        if (task != nullptr && task->CurrentProgress >= task->TotalProgress) ++finished;
    return static_cast<float>(finished) / static_cast<float>(m_DBData->Task.size());
}

void SurviveWayManager::OpenSurviveWay() const {
    if (ReceivePageReward()) return;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::SurviveWayForm);
}

} // namespace game
