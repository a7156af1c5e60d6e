// The content check of the guide table and of the unlock conditions: each fault the guide or the
// function unlocks would meet at start-up is named with its table, row and column.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DRNewGuide.h"
#include "game/data/DRPlot.h"
#include "game/data/DRUIForm.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIFormId.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

// Checks two entry points: CheckGuidesAndUnlocks, which works on tables and lists of known names,
// and CheckUiContent, which also reads a content folder. For the first, a sound set of linked rows
// is built and must pass, then each case adds one fault to it and expects exactly one line. For
// the second, a tiny menu package is written to a temporary folder and guide target paths are
// followed through it.
std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : violations)
        lines.push_back(v.ToString());
    return lines;
}

// The check receives the valid names as plain lists, filled here from the enums. The cases with
// the menu page "Attic" and the form "LegacyForm" rely on them, as both are judged by their
// absence from these lists.
ContentCheck::Settings WithMenuPages() {
    ContentCheck::Settings settings;
    for (MenuPanelIndexEnum page : engine::EnumValues<MenuPanelIndexEnum>())
        settings.menuPanelNames.push_back(engine::EnumName(page));
    for (UIFormId id : engine::EnumValues<UIFormId>())
        settings.formIdNames.emplace_back(engine::EnumName(id));
    return settings;
}

// A sound world: forms 1 and 254, stage 1011, two guide steps and a game-basics row.
void SoundWorld(tabletest::Tables& t) {
    // Both form names used by guide step 100 need a row here, MenuForm for the conditions and
    // paths and NewGuideForm for the closing action.
    t.Add<DRUIForm>(1, Cells{{"AssetName", "MenuForm"}})
        .Add<DRUIForm>(254, Cells{{"AssetName", "NewGuideForm"}});
    t.Add<DRChapterStage>(1011, Cells{{"Chapter", "1"},
                                      {"StageDifficulty", "1"},
                                      {"StageNumber", "1"},
                                      {"StartPlotGroupID", "1"},
                                      {"EndPlotGroupID", "1"}});
    // One line in group 1 is enough for stage 1011, whose start and end plots both name that
    // group.
    t.Add<DRPlot>(1, Cells{{"PlotGroup", "1"}, {"PlotPosition", "1"}});
    // This step fills every kind of cell that the faulty cases later break: the next step, both
    // conditions, both target paths and the closing action.
    t.Add<DRNewGuide>(100,
                      Cells{{"NextGuideId", "101"},
                            {"StartGuideCondition", "[OpenForm,MenuForm][MenuIndex,Role][StagePass,1,1011]"},
                            {"CompleteGuideCondition", "[ClickTarget]"},
                            {"GuideShowTargetPath", "MenuForm,main,beginBattle"},
                            {"GuideValidTargetPath", "MenuForm,main,beginBattle"},
                            {"CompleteAction", "CloseForm,NewGuideForm"}});
    // Step 101 points back to 100, both as its previous step and as its replay step, so the links
    // resolve in both directions.
    t.Add<DRNewGuide>(101, Cells{{"PrevGuideId", "100"}, {"ResetGuideId", "100"}});
    // An unlock of three numbers names difficulty, chapter and stage number, so "1,1,1" resolves
    // to stage 1011. A single number such as "3" names no stage and passes as it is.
    t.Add<DRGameBasic>(10000, Cells{{"ShopUnlock", "1,1,1"}, {"RoleUnlock", "3"}});
}

TEST(GuideContentCheck, ASoundGuideAndUnlockRowPass) {
    tabletest::Tables t;
    SoundWorld(t);
    // Comparing with an empty list, and not just asking whether it is empty, makes a failure print
    // the unexpected lines.
    EXPECT_EQ(Lines(ContentCheck::CheckGuidesAndUnlocks(t.component, WithMenuPages())),
              std::vector<std::string>{});
}

TEST(GuideContentCheck, EachFaultNamesTableRowAndColumn) {
    const struct {
        const char* name;
        std::function<void(tabletest::Tables&)> breakIt;
        std::string line;
    } cases[] = {
        {"a next step without its row",
         [](tabletest::Tables& t) {
             // Step 102 is new in each case, so the sound steps 100 and 101 stay untouched and
             // cannot add lines of their own.
             t.Add<DRNewGuide>(102, Cells{{"NextGuideId", "7"}});
         },
         "NewGuide row 102, NextGuideId: no NewGuide row 7"},
        {"a previous step without its row",
         [](tabletest::Tables& t) {
             t.Add<DRNewGuide>(102, Cells{{"PrevGuideId", "7"}});
         },
         "NewGuide row 102, PrevGuideId: no NewGuide row 7"},
        {"a replay step without its row",
         [](tabletest::Tables& t) {
             t.Add<DRNewGuide>(102, Cells{{"ResetGuideId", "7"}});
         },
         "NewGuide row 102, ResetGuideId: no NewGuide row 7"},
        {"a start condition of no kind",
         [](tabletest::Tables& t) {
             t.Add<DRNewGuide>(102, Cells{{"StartGuideCondition", "[Sometimes]"}});
         },
         "NewGuide row 102, StartGuideCondition: \"Sometimes\" is no start condition"},
        {"a complete condition of no kind",
         [](tabletest::Tables& t) {
             t.Add<DRNewGuide>(102, Cells{{"CompleteGuideCondition", "[Whenever]"}});
         },
         "NewGuide row 102, CompleteGuideCondition: \"Whenever\" is no complete condition"},
        {"a form of no row",
         [](tabletest::Tables& t) {
             // The condition's kind, CloseForm, is known; only its argument is wrong, so the fault
             // differs from that of "[Sometimes]".
             t.Add<DRNewGuide>(102, Cells{{"StartGuideCondition", "[CloseForm,NoForm]"}});
         },
         "NewGuide row 102, StartGuideCondition: \"NoForm\" names no form of the UIForm table"},
        {"a closed form of no row",
         [](tabletest::Tables& t) {
             t.Add<DRNewGuide>(102, Cells{{"CompleteAction", "CloseForm,NoForm"}});
         },
         "NewGuide row 102, CompleteAction: \"NoForm\" names no form of the UIForm table"},
        {"a target path into no form",
         [](tabletest::Tables& t) {
             // Only the first part of a path is a form name, which is why the line names
             // "MenuFrom" and not the whole path.
             t.Add<DRNewGuide>(102, Cells{{"GuideValidTargetPath", "MenuFrom,main"}});
         },
         "NewGuide row 102, GuideValidTargetPath: \"MenuFrom\" names no form of the UIForm table"},
        {"a target path into a form of no form id",
         [](tabletest::Tables& t) {
             // The form gets a UIForm row first, so it passes the table lookup and fails only
             // because no UIFormId value bears its name.
             t.Add<DRUIForm>(900, Cells{{"AssetName", "LegacyForm"}});
             t.Add<DRNewGuide>(102, Cells{{"GuideShowTargetPath", "LegacyForm,main"}});
         },
         "NewGuide row 102, GuideShowTargetPath: \"LegacyForm\" is no form id name"},
        {"a plot line on no side",
         [](tabletest::Tables& t) {
             // The group is the existing one, so the side is the only fault; 2 is the first value
             // past the allowed 0 and 1.
             t.Add<DRPlot>(2, Cells{{"PlotGroup", "1"}, {"PlotPosition", "2"}});
         },
         "Plot row 2, PlotPosition: 2 is neither 0 (left) nor 1 (right)"},
        {"a stage's plot group without lines",
         [](tabletest::Tables& t) {
             // Only the end group is set, and group 99 has no line in the plot table.
             t.Add<DRChapterStage>(1021,
                                   Cells{{"Chapter", "1"}, {"StageNumber", "2"}, {"EndPlotGroupID", "99"}});
         },
         "ChapterStage row 1021, EndPlotGroupID: no Plot row of group 99"},
        {"a menu page of no name",
         [](tabletest::Tables& t) {
             t.Add<DRNewGuide>(102, Cells{{"StartGuideCondition", "[MenuIndex,Attic]"}});
         },
         "NewGuide row 102, StartGuideCondition: \"Attic\" is no menu page"},
        {"a stage condition naming no stage",
         [](tabletest::Tables& t) {
             // SoundWorld has already added row 10000, so the table is dropped before the row is
             // added again with another unlock. The only stage in chapter 1 has number 1, so
             // "1,1,3" finds none.
             t.component.DestroyTable<DRGameBasic>();
             t.Add<DRGameBasic>(10000, Cells{{"HardModeUnlock", "1,1,3"}});
         },
         "GameBasic row 10000, HardModeUnlock: no ChapterStage row of difficulty 1, chapter 1, stage 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tabletest::Tables t;
        // The sound rows must come first, because a case may replace one of them, as the last one
        // does.
        SoundWorld(t);
        c.breakIt(t);
        EXPECT_EQ(Lines(ContentCheck::CheckGuidesAndUnlocks(t.component, WithMenuPages())),
                  std::vector<std::string>{c.line});
    }
}

// A content folder with the menu form's prefab and package: "main" (built from "Page", which holds
// "beginBattle") and the list "sideList".
std::filesystem::path MenuContent() {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("guide-targets-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would mix its files into this content.
    std::filesystem::remove_all(dir);
    const auto write = [&dir](const std::string& path, const std::string& text) {
        // An output stream does not create directories, so without this the write would fail
        // silently.
        std::filesystem::create_directories((dir / path).parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be read straight away.
        std::ofstream(dir / path) << text;
    };
    write("Assets/GameMain/Configs/FGUIPackageListConfig.json", R"(["Ui_Menu"])");
    // The prefab links the form to its package item: its UIPanel names package Ui_Menu and
    // component MenuForm, where a target path starts.
    write("Assets/GameMain/UI/UIForms/MenuForm.prefab",
          R"({"format":"prefab/1","root":{"name":"MenuForm","components":[)"
          R"({"type":"UIPanel","fields":{"package":"Ui_Menu","component":"MenuForm"}}]}})");
    // The child "main" has no children of its own here but refers to Page by its src, so
    // "main,beginBattle" is found only by following that reference.
    write("Assets/GameMain/UI/FGUI/Ui_Menu/Ui_Menu_fui.bytes",
          R"({"format":"uipkg/1","name":"Ui_Menu","items":[)"
          R"({"name":"MenuForm","type":"component","size":[1080,1920],"children":[)"
          R"({"name":"main","type":"component","src":"Ui_Menu/Page","xy":[0,0],"size":[1080,1920]},)"
          R"({"name":"sideList","type":"list","xy":[0,0],"size":[100,100]}]},)"
          R"({"name":"Page","type":"component","size":[1080,1920],"children":[)"
          R"({"name":"beginBattle","type":"graph","xy":[0,0],"size":[10,10]}]}]})");
    return dir;
}

TEST(GuideContentCheck, ATargetPathFollowsTheFormsPackageItemAsFarAsItsFirstList) {
    // An empty line stands for a path that passes. For a wrong part the line names the item
    // reached so far: "nope" fails below MenuForm.main, but "mian" already fails below MenuForm.
    const struct {
        const char* path;
        std::string line;
    } cases[] = {
        {"MenuForm,main,beginBattle", ""},
        {"MenuForm,sideList,main_Icon_qiandao", ""}, // a list's items are made at run time
        {"MenuForm,main,nope",
         "NewGuide row 102, GuideValidTargetPath: \"nope\" is no child of ui://Ui_Menu/MenuForm.main"},
        {"MenuForm,mian,beginBattle",
         "NewGuide row 102, GuideValidTargetPath: \"mian\" is no child of ui://Ui_Menu/MenuForm"},
    };
    const auto dir = MenuContent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        tabletest::Tables t;
        t.Add<DRNewGuide>(102, Cells{{"GuideValidTargetPath", c.path}});
        std::vector<std::string> lines;
        // Only the lines of the guide table matter here, so violations of other tables are left
        // out of the comparison.
        for (const ContentViolation& v : ContentCheck::CheckUiContent(dir, t.component))
            if (v.table == "NewGuide") lines.push_back(v.ToString());
        // The empty text must become an empty list; a list holding one empty string would never
        // equal a result without violations.
        EXPECT_EQ(lines, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace game
