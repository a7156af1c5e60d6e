/*
 * Drives one step at a time through the cycle CheckGuide, ExecuteGuide, ShowGuide and
 * CompleteGuide, which calls CheckGuide again to go on along the chain. Two ids carry the state:
 * the pending step (will) is what CheckGuide tries to start, and the current step is what was
 * started last or, after a completion, the step that follows. The running flag lives in memory
 * only, while the ids and the completion lists are copied to and from NewGuideService. Loading
 * first fits the saved ids to the guide table, then Init rolls unfinished progress back, and only
 * after that may forms ask for a step.
 */
#include "game/campaign/NewGuideManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/IMenuPages.h"
#include "game/campaign/NewGuideForm.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/InputManager.h"
#include "game/core/ModuleStart.h"
#include "game/data/NewGuideConditionType.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/NewGuideService.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

// The function-local static is built on first use, so SetTrace may be called at any point of
// start-up. It starts empty, which is why both call places test it before calling.
NewGuideManager::Trace& GuideTrace() {
    static NewGuideManager::Trace trace;
    return trace;
}

} // namespace

void NewGuideManager::SetTrace(Trace trace) {
    GuideTrace() = std::move(trace);
}

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The step that only the chapter battle's guide phase starts.
constexpr int BattleMoveGuideId = 9999;

// A decimal number of a condition; what does not parse is 0.
int NumberOf(const std::string& text) {
    // from_chars leaves value untouched when nothing parses or the number overflows, hence the 0.
    // It stops at the first character that does not fit, so "12a" gives 12, while " 5" and "+5"
    // give 0 because leading blanks and a plus sign are not accepted.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Without a UI component every form counts as closed, so an OpenForm condition fails then and a
// CloseForm condition with a valid name holds.
bool IsFormOpen(UIFormId form) {
    fw::UIComponent* ui = GameEntry::UI();
    return ui != nullptr && UIExtension::HasUIForm(ui, form);
}

// The form a condition names, or none after logging what was wrong (the prefix names the condition).
std::optional<UIFormId> FormNamed(const std::vector<std::string>& condition, const char* prefix) {
    // Element 0 of a condition is its type and the arguments start at 1. A missing argument
    // becomes empty text, so the index never runs past the end.
    const std::string name = condition.size() > 1 ? condition[1] : std::string();
    std::optional<UIFormId> form = engine::TryParseEnum<UIFormId>(name);
    if (!form) fw::Log::Error(std::string(prefix) + name + "条件填写有误！无法解析枚举！");
    return form;
}

bool IsCurrentMenuIndexCorrect(const std::vector<std::string>& condition) {
    const std::string name = condition.size() > 1 ? condition[1] : std::string();
    const std::optional<MenuPanelIndexEnum> page = engine::TryParseEnum<MenuPanelIndexEnum>(name);
    if (!page) {
        fw::Log::Error("主界面当前索引:" + name + "条件填写有误！无法解析枚举！");
        return false;
    }
    fw::UIComponent* ui = GameEntry::UI();
    // The cast gives null when there is no menu form or when it does not offer IMenuPages, and the
    // condition then fails without a log entry, since the configuration itself is not at fault.
    const auto* menu =
        ui != nullptr ? dynamic_cast<IMenuPages*>(UIExtension::GetUIForm(ui, UIFormId::MenuForm)) : nullptr;
    return menu != nullptr && static_cast<int>(menu->CurrentPanel()) == static_cast<int>(*page);
}

// The analytics names of the reported steps.
struct ReportName {
    int guideId;
    const char* name;
};
// Steps absent from this table complete without an analytics event. GetGuidReportName returns the
// first match, so an id should appear once.
constexpr ReportName ReportNames[] = {
    {9999, "Guide_1_1_Tutorial_Move"},           {10000, "Guide_1_1战斗失败_设计失败"},
    {10001, "Guide_1_1主界面_角色_升级"},        {10002, "Guide_升级_角色列表界面_卡尔"},
    {10003, "Guide_升级_卡尔升级界面_升级"},     {10004, "Guide_升级_卡尔升级界面_返回"},
    {10005, "Guide_升级_角色列表界面_战斗"},     {10006, "Guide_1_1主界面_开始战斗"},
    {10007, "Guide_1_1战斗开始界面_开始战斗"},   {20001, "Guide_1_2主界面_开始战斗_2"},
    {20002, "Guide_1_2战斗开始界面_上阵格2"},    {20003, "Guide_1_2战斗开始界面_上阵泰隆"},
    {20004, "Guide_1_2战斗开始界面_开始战斗_2"}, {50000, "Int_武器升级_主界面_角色"},
    {50001, "Int_武器升级_角色列表界面_卡尔"},   {50002, "Int_武器升级_卡尔升级界面_武器"},
    {50003, "Int_武器升级_卡尔武器界面_升级"},   {70000, "Int_困难副本_主界面_困难"},
    {70001, "Int_困难副本_困难界面_开始战斗"},   {200001, "Guide_1_2战斗失败_设计失败"},
};

} // namespace

NewGuideManager::~NewGuideManager() = default;

// The order matters: loading fills the ids, CheckResetGuide turns them into a step that can be
// replayed, and the form hooks come last so that no form asks for a step that is still to be
// rolled back.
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

// Mirrors SaveData field by field, so a new saved field has to be added in both and given a start
// value in InitData. The running flag is neither saved nor changed here.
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
    const std::vector<const DRNewGuide*> rows = DataTableUtility::GetDRNewGuides();
    if (rows.empty()) return;
    // Rebuilds both completion lists from the front of the table and stops at the first row that
    // keep refuses. This relies on rows being in ascending id order, as does reading rows.back()
    // as the highest id.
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
    // The saved step still exists, so it becomes pending again and exactly the rows before it
    // count as complete. With rows 10000, 10001 and 10002 and a saved current of 10001, the list
    // becomes {10000}, whatever the save held.
    if (same != rows.end()) {
        m_WillGuideId = current;
        m_CurrentGuideGroupId = (*same)->Group();
        completeRowsWhile([&](const DRNewGuide& r) { return r.Id() < current; });
    } else if (current == ObsoleteGuideId) {
        // Reached only when the table has no row with the obsolete id. The completion lists stay
        // as they were loaded.
        m_CurrentGuideId = RepairedGuideId;
        m_WillGuideId = 0;
        m_CurrentGuideGroupId = DataTableUtility::GetDRNewGuide(RepairedGuideId).Group();
    } else if (rows.back()->Id() < current) {
        // The save lies beyond the end of the table. Both ids go to the last row, and that row is
        // marked complete as well, so CheckGuide will not start it again.
        m_WillGuideId = m_CurrentGuideId = rows.back()->Id();
        m_CurrentGuideGroupId = rows.back()->Group();
        completeRowsWhile([](const DRNewGuide&) { return true; });
    } else if (current == 0) {
        // Nothing has been started, or the chain has ended. The loaded pending id and lists stand
        // as they are, and nothing needs saving.
        return;
    } else {
        // The saved step was removed from between other rows, so the next higher id takes its
        // place: with rows 10001 and 10004, a saved 10002 becomes 10004 and 10001 counts as
        // complete. The search cannot come up empty, because the last id is not below current and
        // no row equals it.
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

// Checks neither the start conditions nor IsEnableGuide; those tests belong to CheckGuide, so a
// direct caller can start a manual step or 9999. The pending id is left alone and moves on in
// CompleteGuide.
void NewGuideManager::ExecuteGuide(int guideId) {
    if (guideId < 1) return;
    if (!DataTableUtility::IsExistGuideId(guideId)) {
        fw::Log::Error("引导ID{0}不存在", guideId);
        return;
    }
    if (m_IsGuiding) return;
    // Set before ShowGuide opens a form, so that a form asking through the hooks meanwhile finds
    // the guide busy and does not start a second step.
    m_IsGuiding = true;
    fw::Log::Info("开始引导：" + std::to_string(guideId));
    if (GuideTrace()) GuideTrace()(guideId, false);
    m_CurrentGuideId = guideId;
    m_CurrentGuideGroupId = DataTableUtility::GetDRNewGuide(guideId).Group();
    SaveData();
    ShowGuide(guideId);
}

void NewGuideManager::ShowGuide(int guideId) {
    VONewGuideInfo info(guideId);
    switch (info.GuideType) {
    case NewGuideType::HARD_CLICK:
    case NewGuideType::HARD_LONG_TAP:
    case NewGuideType::SOFT_CLICK:
    case NewGuideType::SPECIAL_GUIDE_1:
    case NewGuideType::SPECIAL_GUIDE_2:
        if (fw::UIComponent* ui = GameEntry::UI())
            UIExtension::OpenUIForm(ui, UIFormId::NewGuideForm, std::any(NewGuideFormData{std::move(info)}));
        break;
    case NewGuideType::MANUAL_COMPLETE:
        break; // runs until some code completes it
    }
}

// The same test as in FindCanGuideId decides what may start; keep the two alike. When a step does
// start, the joystick is left as it is, so input switched off by CompleteGuide stays off.
void NewGuideManager::CheckGuide() {
    if (!IsEnableGuide || m_IsGuiding) return;
    if (m_WillGuideId > 0 && m_WillGuideId != BattleMoveGuideId && CheckGuideStartCondition(m_WillGuideId)) {
        ExecuteGuide(m_WillGuideId);
        return;
    }
    InputControl(true);
}

int NewGuideManager::FindCanGuideId() const {
    if (m_WillGuideId > 0 && m_WillGuideId != BattleMoveGuideId && CheckGuideStartCondition(m_WillGuideId))
        return m_WillGuideId;
    return 0;
}

// The tests run from cheap to costly and stop at the first refusal. All start conditions must hold
// together, and a step without conditions passes that part.
bool NewGuideManager::CheckGuideStartCondition(int guideId) const {
    if (IsComplete(guideId)) {
        fw::Log::Debug("{0}已完成，无法引导！", guideId);
        return false;
    }
    const DRNewGuide& row = DataTableUtility::GetDRNewGuide(guideId);
    if (row.GuideType() == static_cast<int>(NewGuideType::MANUAL_COMPLETE)) {
        fw::Log::Debug("{0}是手动引导，不自动引导！", guideId);
        return false;
    }
    if (row.PrevGuideId() >= 1 && !IsComplete(row.PrevGuideId())) {
        fw::Log::Debug("{0}前置引导未完成，无法引导！", guideId);
        return false;
    }
    for (const std::vector<std::string>& condition : row.StartGuideCondition()) {
        if (!CheckSingleStartCondition(condition)) {
            fw::Log::Debug("{0}前置条件不满足，无法引导！", guideId);
            return false;
        }
    }
    return true;
}

bool NewGuideManager::CheckSingleStartCondition(const std::vector<std::string>& condition) const {
    if (condition.empty()) return false;
    const std::optional<NewGuideStartConditionTypeEnum> type =
        engine::TryParseEnum<NewGuideStartConditionTypeEnum>(condition[0]);
    if (!type) {
        fw::Log::Error(condition[0] + " 条件类型配置错误，请检查配置！");
        return false;
    }
    switch (*type) {
    case NewGuideStartConditionTypeEnum::OpenForm: {
        const std::optional<UIFormId> form = FormNamed(condition, "打开界面:");
        return form && IsFormOpen(*form);
    }
    case NewGuideStartConditionTypeEnum::CloseForm: {
        // A name that does not parse fails here too, rather than counting as a closed form.
        const std::optional<UIFormId> form = FormNamed(condition, "关闭界面:");
        return form && !IsFormOpen(*form);
    }
    case NewGuideStartConditionTypeEnum::MenuIndex:
        return IsCurrentMenuIndexCorrect(condition);
    case NewGuideStartConditionTypeEnum::StagePass:
        // The size counts the type name, so two arguments make 3. Surplus elements are logged but
        // ignored, and the condition is still judged by the first two arguments.
        if (condition.size() != 3) fw::Log::Error("通关条件参数数量错误，应该为2个参数！");
        // Without both arguments there is no stage to ask about.
        if (condition.size() < 3) return false;
        return ChapterManager::Instance().IsStagePassedByIndex(NumberOf(condition[1]),
                                                               NumberOf(condition[2]));
    case NewGuideStartConditionTypeEnum::PlayerLevel:
        // A level that does not parse reads as 0, so the condition then holds for any player level
        // from 0 up.
        return condition.size() > 1 && PlayerManager::Instance().GetPlayerLevel() >= NumberOf(condition[1]);
    case NewGuideStartConditionTypeEnum::None:
        return true;
    }
    return true;
}

bool NewGuideManager::CheckCompleteCondition(const VONewGuideInfo* voGuideInfo) const {
    if (voGuideInfo == nullptr) return true;
    for (const std::vector<std::string>& condition : voGuideInfo->CompleteGuideCondition)
        if (!CheckSingleCompleteCondition(condition)) return false;
    return true;
}

bool NewGuideManager::CheckSingleCompleteCondition(const std::vector<std::string>& condition) const {
    if (condition.empty()) return false;
    const std::optional<NewGuideCompleteConditionTypeEnum> type =
        engine::TryParseEnum<NewGuideCompleteConditionTypeEnum>(condition[0]);
    if (!type) {
        fw::Log::Error(condition[0] + " 完成条件类型配置错误，请检查配置！");
        return false;
    }
    switch (*type) {
    case NewGuideCompleteConditionTypeEnum::OpenForm: {
        const std::optional<UIFormId> form = FormNamed(condition, "打开界面:");
        return form && IsFormOpen(*form);
    }
    case NewGuideCompleteConditionTypeEnum::RoleLevel: {
        // Needs the type, a role id and a level: {"RoleLevel", "3", "5"} holds once role 3 has a
        // record with level 5 or higher. No record for the role means the condition fails.
        if (condition.size() < 3) return false;
        const std::optional<VONewRoleInfo> role =
            NewRoleManager::Instance().GetUnlockRoleInfo(NumberOf(condition[1]));
        return role && role->RoleLevel >= NumberOf(condition[2]);
    }
    // A click step completes through its click; a player-level step holds at once.
    case NewGuideCompleteConditionTypeEnum::ClickTarget:
    case NewGuideCompleteConditionTypeEnum::PlayerLevel:
    case NewGuideCompleteConditionTypeEnum::None:
        return true;
    }
    return true;
}

void NewGuideManager::InputControl(bool value) {
    InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    if (value) {
        input->EnableInput();
    } else {
        input->DisableInput();
    }
}

std::optional<std::string> NewGuideManager::GetGuidReportName(int guideId) {
    for (const ReportName& entry : ReportNames)
        if (entry.guideId == guideId) return std::string(entry.name);
    return std::nullopt;
}

// CompleteGuide moves the current id on to the next step even before that step starts, so call
// this once per finished step; a second call would complete the following one.
void NewGuideManager::CompleteCurrentGuide() {
    if (m_CurrentGuideId > 0) CompleteGuide(m_CurrentGuideId);
}

void NewGuideManager::CompleteGuide(int guideId) {
    if (guideId < 1) return;
    if (!DataTableUtility::IsExistGuideId(guideId)) {
        fw::Log::Error("引导ID{0}不存在", guideId);
        return;
    }
    // Cleared first, because the CheckGuide at the end returns at once while a step counts as
    // running.
    m_IsGuiding = false;
    fw::Log::Info("完成引导：" + std::to_string(guideId));
    if (GuideTrace()) GuideTrace()(guideId, true);
    if (const std::optional<std::string> name = GetGuidReportName(guideId))
        if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(guideId, "1", *name);
    const VONewGuideInfo info(guideId);
    info.GuideCompleteAction();
    // The step must be recorded before CheckGuide runs, since the next step may name it as its
    // previous step and would otherwise be refused. The membership tests keep a replayed step or
    // group from being entered twice.
    if (!Contains(m_CompleteGuideIdList, guideId)) m_CompleteGuideIdList.push_back(guideId);
    if (!Contains(m_CompleteGuideGroupIdList, info.Group)) m_CompleteGuideGroupIdList.push_back(info.Group);
    SaveData();
    // At the end of the chain the next id is 0, which leaves nothing pending.
    m_WillGuideId = m_CurrentGuideId = info.NextGuideId;
    SaveData();
    // Has to come before CheckGuide, which has the last word: with the guide on, it switches the
    // joystick back on at once if the next step cannot start yet.
    if (info.NextGuideId > 0 && DataTableUtility::GetDRNewGuide(info.NextGuideId).Group() == info.Group)
        InputControl(false);
    CheckGuide();
}

void NewGuideManager::CheckResetGuide() {
    if (m_CurrentGuideId > 0) {
        const DRNewGuide& row = DataTableUtility::GetDRNewGuide(m_CurrentGuideId);
        if (row.GuideType() == static_cast<int>(NewGuideType::SOFT_CLICK)) {
            // A soft step left open counts as done.
            CompleteGuide(m_CurrentGuideId);
        } else if (!IsComplete(m_CurrentGuideId)) {
            fw::Log::Info("重置引导111");
            // A row without a reset step is replayed from itself. If current is 10003 and its
            // reset step is 10001, 10001 becomes pending and the completions from there on are
            // dropped, while current stays 10003 until ExecuteGuide replaces it.
            m_WillGuideId = row.ResetGuideId() != 0 ? row.ResetGuideId() : m_CurrentGuideId;
            ResetAfterGuide(m_WillGuideId);
            SaveData();
        }
    }
    // Serves progress in which a step is pending but none was started. It does not follow on from
    // the block above, which leaves current above 0 or, through CompleteGuide at the end of the
    // chain, both ids at 0.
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

// Walks the chain by next ids and stops at the first step that is not complete. With 10001, 10002
// and 10003 complete in that order, beginning at 10002 leaves {10001}. Each pass removes one
// entry, so the walk ends even if the chain loops. The group list is not touched.
void NewGuideManager::ResetAfterGuide(int begin) {
    while (begin > 0 && IsComplete(begin)) {
        // The loop condition has just found begin in the list, so find cannot return end(), which
        // erase must not be given.
        m_CompleteGuideIdList.erase(
            std::find(m_CompleteGuideIdList.begin(), m_CompleteGuideIdList.end(), begin));
        begin = DataTableUtility::GetDRNewGuide(begin).NextGuideId();
    }
}

} // namespace game
