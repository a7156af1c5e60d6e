/*
 * Keeps the player's place in a chain of guide steps and decides which step may start. The members
 * are the working copy: LoadData fills them from NewGuideService, and SaveData writes them back
 * before the service stores them. Init loads or creates that state, rolls an unfinished step back
 * and hands the forms the hooks that lead to CheckGuide. ExecuteGuide then marks a step as
 * running, and CompleteGuide ends it, moves on to the next row and saves. The running flag is not
 * saved.
 */
#include "game/menu/NewGuideManager.h"

#include "game/core/ModuleStart.h"

#include <algorithm>
#include <string>

#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/NewGuideService.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A completed step's action: "CloseForm" and a form name closes that form when it is open.
void RunCompleteAction(const DRNewGuide& row) {
    const std::vector<std::string>& action = row.CompleteAction();
    // A row with fewer than two action words, or with another action, is passed over silently; a
    // form name that does not parse is logged.
    if (action.size() < 2 || action[0] != "CloseForm") return;
    const std::optional<UIFormId> form = engine::TryParseEnum<UIFormId>(action[1]);
    if (!form) {
        fw::Log::Error("引导完成回调:" + action[1] + "条件填写有误！无法解析枚举！");
        return;
    }
    if (fw::UIComponent* ui = GameEntry::UI()) UIExtension::CloseUIForm(ui, *form);
}

} // namespace

void NewGuideManager::Init() {
    ModuleStart::LoadOrCreate<NewGuideService>({.load = [this](std::string_view text) { LoadData(text); },
                                                .create = [this] { InitData(); },
                                                .save = [this] { return SaveData(); },
                                                .saveWhen = ModuleStart::SaveWhen::Created});
    CheckResetGuide();
    // Forms ask for the pending step when they open and the guide is idle.
    FGuiForm::SetGuideHooks({.canCheck =
                                 [] {
                                     const NewGuideManager& guide = Instance();
                                     return guide.IsEnableGuide && !guide.IsGuiding();
                                 },
                             .check = [] { Instance().CheckGuide(); }});
}

void NewGuideManager::LoadData(std::optional<std::string_view> sourceData) {
    NewGuideService& service = NewGuideService::Instance();
    service.LoadData(sourceData);
    m_WillGuideId = service.WillGuideId;
    m_CurrentGuideId = service.CurrentGuideId;
    m_CurrentGuideGroupId = service.CurrentGuideGroupId;
    m_CompleteGuideIdList = service.CompleteGuideIdList;
    m_CompleteGuideGroupIdList = service.CompleteGuideGroupIdList;
    RepairAgainstTable();
}

// The saved steps are set right against the table as it is now: steps may have been added, removed or
// renumbered since the save.
void NewGuideManager::RepairAgainstTable() {
    // The branches below need the rows in ascending id order: back() stands for the highest id,
    // and the rebuilding stops at the first row not kept.
    const std::vector<const DRNewGuide*> rows = DataTableUtility::GetDRNewGuides();
    if (rows.empty()) return;
    auto completeRowsWhile = [&](auto&& keep) {
        m_CompleteGuideIdList.clear();
        m_CompleteGuideGroupIdList.clear();
        for (const DRNewGuide* row : rows) {
            if (!keep(*row)) break;
            m_CompleteGuideIdList.push_back(row->Id());
            m_CompleteGuideGroupIdList.push_back(row->Group());
        }
    };
    const int current = m_CurrentGuideId;
    const auto same =
        std::find_if(rows.begin(), rows.end(), [&](const DRNewGuide* r) { return r->Id() == current; });
    // The step still exists, so the completed lists are rebuilt from the table instead of the
    // save. With rows 10, 20, 30 and current 20, step 20 is pending and {10} is complete.
    if (same != rows.end()) {
        m_WillGuideId = current;
        m_CurrentGuideGroupId = (*same)->Group();
        completeRowsWhile([&](const DRNewGuide& r) { return r.Id() < current; });
    } else if (current == ObsoleteGuideId) {
        // Tested before the comparison with the last row, which could otherwise claim this id. The
        // completed lists stay as loaded here.
        m_CurrentGuideId = RepairedGuideId;
        m_WillGuideId = 0;
        m_CurrentGuideGroupId = DataTableUtility::GetDRNewGuide(RepairedGuideId).Group();
    } else if (rows.back()->Id() < current) {
        // Past the end of the table: with rows 10, 20, 30 and current 40, step 30 becomes current
        // and all three rows, 30 included, count as complete.
        m_WillGuideId = m_CurrentGuideId = rows.back()->Id();
        m_CurrentGuideGroupId = rows.back()->Group();
        completeRowsWhile([](const DRNewGuide&) { return true; });
    } else if (current == 0) {
        return;
    } else {
        // The id lies between rows: with rows 10, 20, 30 and current 15, step 20 becomes current
        // and {10} complete. A later row must exist, because the branches above took ids equal to
        // a row or beyond the last.
        const auto after =
            std::find_if(rows.begin(), rows.end(), [&](const DRNewGuide* r) { return r->Id() > current; });
        m_WillGuideId = m_CurrentGuideId = (*after)->Id();
        m_CurrentGuideGroupId = (*after)->Group();
        const int newCurrent = m_CurrentGuideId;
        completeRowsWhile([&](const DRNewGuide& r) { return r.Id() < newCurrent; });
    }
    SaveData();
}

void NewGuideManager::InitData() {
    m_WillGuideId = DataTableUtility::GetDRNewGuideFirst().Id();
    m_CurrentGuideId = 0;
    m_CurrentGuideGroupId = 0;
    m_CompleteGuideIdList.clear();
    m_CompleteGuideGroupIdList.clear();
}

bool NewGuideManager::SaveData() {
    NewGuideService& service = NewGuideService::Instance();
    service.WillGuideId = m_WillGuideId;
    service.CurrentGuideId = m_CurrentGuideId;
    service.CurrentGuideGroupId = m_CurrentGuideGroupId;
    service.CompleteGuideIdList = m_CompleteGuideIdList;
    service.CompleteGuideGroupIdList = m_CompleteGuideGroupIdList;
    return service.SaveData();
}

void NewGuideManager::Clear() {
    m_IsGuiding = false;
    m_WillGuideId = 0;
    m_CurrentGuideId = 0;
    m_CompleteGuideIdList.clear();
    m_CompleteGuideGroupIdList.clear();
}

bool NewGuideManager::IsComplete(int guideId) const {
    return Contains(m_CompleteGuideIdList, guideId);
}

void NewGuideManager::ExecuteGuide(int guideId) {
    if (m_IsGuiding || guideId < 1) return;
    m_IsGuiding = true;
    // The new current id is not saved here, so quitting during the step brings back the ids of the
    // last save.
    m_CurrentGuideId = guideId;
    fw::Log::Info("执行引导：" + std::to_string(guideId));
}

void NewGuideManager::CheckGuide() {
    if (!IsEnableGuide || m_IsGuiding || m_WillGuideId < 1) return;
    ExecuteGuide(m_WillGuideId);
}

void NewGuideManager::CompleteGuide(int guideId) {
    if (guideId < 1) return;
    if (!DataTableUtility::IsExistGuideId(guideId)) {
        fw::Log::Error("引导ID{0}不存在", guideId);
        return;
    }
    const DRNewGuide& row = DataTableUtility::GetDRNewGuide(guideId);
    m_IsGuiding = false;
    fw::Log::Info("完成引导：" + std::to_string(guideId));
    RunCompleteAction(row);
    // Duplicates are kept out because ResetAfterGuide erases a single entry per step; a second one
    // would leave the step complete.
    if (!Contains(m_CompleteGuideIdList, guideId)) m_CompleteGuideIdList.push_back(guideId);
    if (!Contains(m_CompleteGuideGroupIdList, row.Group())) m_CompleteGuideGroupIdList.push_back(row.Group());
    // A next id of 0 ends the chain: CheckGuide then has nothing to start, and the next load
    // leaves the state alone.
    m_WillGuideId = m_CurrentGuideId = row.NextGuideId();
    SaveData();
}

void NewGuideManager::CheckResetGuide() {
    if (m_CurrentGuideId > 0) {
        const DRNewGuide& row = DataTableUtility::GetDRNewGuide(m_CurrentGuideId);
        if (row.GuideType() == static_cast<int>(NewGuideType::SOFT_CLICK)) {
            // This also runs the row's completion action and moves on to the next row, whose own
            // type is not looked at here.
            CompleteGuide(m_CurrentGuideId);
        } else if (!IsComplete(m_CurrentGuideId)) {
            fw::Log::Info("重置引导111");
            // A reset id of 0 replays the step itself. With the chain 10, 20, 30, current 30 and
            // reset 10, step 10 becomes pending and the completion of 10 and 20 is forgotten,
            // while the current id stays 30.
            m_WillGuideId = row.ResetGuideId() != 0 ? row.ResetGuideId() : m_CurrentGuideId;
            ResetAfterGuide(m_WillGuideId);
            SaveData();
        }
    }
    if (m_CurrentGuideId == 0 && m_WillGuideId > 0) {
        const int reset = DataTableUtility::GetDRNewGuide(m_WillGuideId).ResetGuideId();
        if (reset > 0) {
            fw::Log::Info("重置引导222");
            m_WillGuideId = reset;
            ResetAfterGuide(m_WillGuideId);
            SaveData();
        }
    }
    fw::Log::Info("m_CurrentGuideId:" + std::to_string(m_CurrentGuideId));
    fw::Log::Info("m_WillGuideId:" + std::to_string(m_WillGuideId));
}

void NewGuideManager::ResetAfterGuide(int begin) {
    while (begin > 0 && IsComplete(begin)) {
        // IsComplete held just above, so find cannot return end(). Erasing also stops the loop if
        // the chain leads back to a step already visited.
        m_CompleteGuideIdList.erase(
            std::find(m_CompleteGuideIdList.begin(), m_CompleteGuideIdList.end(), begin));
        begin = DataTableUtility::GetDRNewGuide(begin).NextGuideId();
    }
}

} // namespace game
