// The content check of the guide table, of the plot rows and of the game-basics row's unlock conditions.
#include <algorithm>

#include "engine/core/EnumTraits.h"
#include "engine/core/JsonText.h"
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DRNewGuide.h"
#include "game/data/DRPlot.h"
#include "game/data/DRUIForm.h"
#include "game/data/NewGuideConditionType.h"
#include "game/data/battle/DRChapterStage.h"

namespace game {

namespace {

// Gathers the violations of three separate checks in one list: the links, conditions, target paths
// and completion action of the guide rows, the plot rows with the stages' plot groups, and the
// unlock conditions of the game-basics rows. Run calls the checks in that order, and each appends
// through Add, so a finding does not stop the search. A table that is not loaded silences the
// checks that need it and reports nothing itself. The checker keeps only references to the tables
// and settings, so both must outlive it.
class GuideChecker {
public:
    GuideChecker(const fw::DataTableComponent& tables, const ContentCheck::Settings& settings)
        : m_Tables(tables), m_Settings(settings) {}

    // The list is moved out of the member, so a checker serves for one Run; a return of the plain
    // member would copy it.
    std::vector<ContentViolation> Run() {
        CheckGuides();
        CheckPlots();
        CheckUnlockConditions();
        return std::move(m_Out);
    }

private:
    void Add(const char* table, int row, const char* column, const std::string& message) {
        m_Out.push_back({table, row, column, message});
    }

    // Names are compared exactly with AssetName by a scan over the rows. With the table loaded, an
    // empty name fails unless some form has an empty asset name.
    bool IsFormName(const std::string& name) const {
        const auto* forms = m_Tables.GetDataTable<DRUIForm>();
        if (forms == nullptr) return true; // the form table is not loaded: left out
        return forms->FindRow([&](const DRUIForm& form) { return form.AssetName() == name; }) != nullptr;
    }
    // An empty list in the settings switches the test off and accepts any name.
    bool IsMenuPanelName(const std::string& name) const {
        const std::vector<std::string>& names = m_Settings.menuPanelNames;
        return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
    }

    // Steps up to and including none mean "no link" and are not looked up. With none 0, a step of
    // 0 or -1 passes, while step 12 needs a NewGuide row 12.
    void StepRef(const fw::DataTable<DRNewGuide>& guides, int row, const char* column, int step, int none) {
        if (step > none && !guides.HasRow(step))
            Add("NewGuide", row, column, fw::Text::Format("no NewGuide row {0}", step));
    }

    // Element 0 of a condition is its keyword and element 1 the form's name. A condition of the
    // keyword alone is looked up as an empty name, so it is reported rather than read out of
    // bounds.
    void FormArgument(int row, const char* column, const std::vector<std::string>& condition) {
        const std::string name = condition.size() > 1 ? condition[1] : std::string();
        if (!IsFormName(name))
            Add("NewGuide", row, column,
                engine::JsonText::Quoted(name) + " names no form of the UIForm table");
    }

    void CheckGuides() {
        const auto* guides = m_Tables.GetDataTable<DRNewGuide>();
        if (guides == nullptr) return;
        for (const DRNewGuide* guide : guides->Rows()) {
            const int id = guide->Id();
            StepRef(*guides, id, "PrevGuideId", guide->PrevGuideId(), 0);
            StepRef(*guides, id, "NextGuideId", guide->NextGuideId(), 0);
            StepRef(*guides, id, "ResetGuideId", guide->ResetGuideId(), 0);
            for (const std::vector<std::string>& condition : guide->StartGuideCondition()) {
                // An empty condition has no element 0 to parse, so it becomes an absent type and
                // is reported below as an empty keyword.
                const auto type = condition.empty()
                                      ? std::nullopt
                                      : engine::TryParseEnum<NewGuideStartConditionTypeEnum>(condition[0]);
                if (!type) {
                    Add("NewGuide", id, "StartGuideCondition",
                        engine::JsonText::Quoted(condition.empty() ? std::string() : condition[0]) +
                            " is no start condition");
                    // The type is dereferenced from here on, so an unknown keyword must leave this
                    // round of the loop.
                    continue;
                }
                // Only the form conditions and MenuIndex have their argument checked; any other
                // keyword that parses is accepted whatever follows it.
                if (*type == NewGuideStartConditionTypeEnum::OpenForm ||
                    *type == NewGuideStartConditionTypeEnum::CloseForm)
                    FormArgument(id, "StartGuideCondition", condition);
                // A MenuIndex condition without an argument is tested as an empty name, which
                // fails once the settings list menu panels and none of them is empty.
                if (*type == NewGuideStartConditionTypeEnum::MenuIndex &&
                    !IsMenuPanelName(condition.size() > 1 ? condition[1] : std::string()))
                    Add("NewGuide", id, "StartGuideCondition",
                        engine::JsonText::Quoted(condition.size() > 1 ? condition[1] : std::string()) +
                            " is no menu page");
            }
            // Completion conditions parse against their own enum, so a keyword accepted for the
            // start is not thereby accepted here.
            for (const std::vector<std::string>& condition : guide->CompleteGuideCondition()) {
                const auto type = condition.empty()
                                      ? std::nullopt
                                      : engine::TryParseEnum<NewGuideCompleteConditionTypeEnum>(condition[0]);
                if (!type) {
                    Add("NewGuide", id, "CompleteGuideCondition",
                        engine::JsonText::Quoted(condition.empty() ? std::string() : condition[0]) +
                            " is no complete condition");
                    continue;
                }
                if (*type == NewGuideCompleteConditionTypeEnum::OpenForm)
                    FormArgument(id, "CompleteGuideCondition", condition);
            }
            TargetPath(id, "GuideShowTargetPath", guide->GuideShowTargetPath());
            TargetPath(id, "GuideValidTargetPath", guide->GuideValidTargetPath());
            const std::vector<std::string>& action = guide->CompleteAction();
            // The size test comes first because it guards both elements. A CloseForm action
            // without a name is therefore passed over, unlike an OpenForm condition without one,
            // which is reported.
            if (action.size() >= 2 && action[0] == "CloseForm") FormArgument(id, "CompleteAction", action);
        }
    }

    // A target path starts with the form the step points into.
    void TargetPath(int row, const char* column, const std::vector<std::string>& path) {
        // An empty path names no target and is accepted; the return also keeps front() from being
        // called on an empty list.
        if (path.empty()) return;
        // The two tests are chained so that a path yields one violation at most: the form id name
        // is looked at only when the form table has the name or is not loaded.
        if (!IsFormName(path.front()))
            Add("NewGuide", row, column,
                engine::JsonText::Quoted(path.front()) + " names no form of the UIForm table");
        else if (!IsFormIdName(path.front()))
            Add("NewGuide", row, column, engine::JsonText::Quoted(path.front()) + " is no form id name");
    }
    // As with the menu panels, an empty list in the settings accepts any name.
    bool IsFormIdName(const std::string& name) const {
        const std::vector<std::string>& names = m_Settings.formIdNames;
        return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
    }

    // A plot line stands on the left (0) or the right (1); a stage's plot group must have lines, or the
    // battle would wait on a plot with nothing to show.
    void CheckPlots() {
        const auto* plots = m_Tables.GetDataTable<DRPlot>();
        if (plots == nullptr) return;
        for (const DRPlot* plot : plots->Rows())
            if (plot->PlotPosition() != 0 && plot->PlotPosition() != 1)
                Add("Plot", plot->Id(), "PlotPosition",
                    fw::Text::Format("{0} is neither 0 (left) nor 1 (right)", plot->PlotPosition()));
        // Fetched after the plot rows are done, so an absent stage table skips only the group
        // test.
        const auto* stages = m_Tables.GetDataTable<DRChapterStage>();
        if (stages == nullptr) return;
        // A stage refers to a group, not to a row id: group 7 is satisfied by any one Plot row
        // whose PlotGroup is 7.
        const auto hasRows = [plots](int group) {
            return plots->FindRow([group](const DRPlot& p) { return p.PlotGroup() == group; }) != nullptr;
        };
        for (const DRChapterStage* stage : stages->Rows()) {
            // Group 0 means the stage has no plot at that point. Any other number is looked up, a
            // negative one included.
            if (stage->StartPlotGroupID() != 0 && !hasRows(stage->StartPlotGroupID()))
                Add("ChapterStage", stage->Id(), "StartPlotGroupID",
                    fw::Text::Format("no Plot row of group {0}", stage->StartPlotGroupID()));
            if (stage->EndPlotGroupID() != 0 && !hasRows(stage->EndPlotGroupID()))
                Add("ChapterStage", stage->Id(), "EndPlotGroupID",
                    fw::Text::Format("no Plot row of group {0}", stage->EndPlotGroupID()));
        }
    }

    // A [difficulty, chapter, stage number] condition must name a stage; other lengths never hold and
    // need nothing.
    void Condition(int row, const char* column, const ListInt& condition) {
        // The length test also guards the three indexes read below.
        if (condition.size() != 3) return;
        const auto* stages = m_Tables.GetDataTable<DRChapterStage>();
        if (stages == nullptr) return;
        // The condition puts the difficulty first: [2, 3, 5] looks for difficulty 2, chapter 3,
        // stage number 5. All three must match in the same row.
        const DRChapterStage* stage = stages->FindRow([&](const DRChapterStage& s) {
            return s.Chapter() == condition[1] && s.StageNumber() == condition[2] &&
                   s.StageDifficulty() == condition[0];
        });
        if (stage == nullptr)
            Add("GameBasic", row, column,
                fw::Text::Format("no ChapterStage row of difficulty {0}, chapter {1}, stage {2}",
                                 condition[0], condition[1], condition[2]));
    }
    // Takes the columns of other types and does nothing. For a ListInt the compiler prefers the
    // plain overload above, so a column whose type changes from ListInt drops out of the check
    // without an error.
    template <class T> void Condition(int, const char*, const T&) {}

    void CheckUnlockConditions() {
        const auto* basics = m_Tables.GetDataTable<DRGameBasic>();
        if (basics == nullptr) return;
        for (const DRGameBasic* row : basics->Rows()) {
// The column list calls this once per column, with the column's name as text for the report. A new
// ListInt column thus joins the check by itself, and any ListInt of three numbers is read as a
// stage condition, whatever the column is meant for.
#define GAME_CHECK_UNLOCK_CONDITION(type, name) Condition(row->Id(), #name, row->name());
            GAME_DRGAMEBASIC_COLUMNS(GAME_CHECK_UNLOCK_CONDITION)
#undef GAME_CHECK_UNLOCK_CONDITION
        }
    }

    const fw::DataTableComponent& m_Tables;
    const ContentCheck::Settings& m_Settings;
    std::vector<ContentViolation> m_Out;
};

} // namespace

std::vector<ContentViolation> ContentCheck::CheckGuidesAndUnlocks(const fw::DataTableComponent& tables,
                                                                  const Settings& settings) {
    // The temporary checker lives until the end of this statement, within the lifetime of both
    // arguments it refers to.
    return GuideChecker(tables, settings).Run();
}

} // namespace game
