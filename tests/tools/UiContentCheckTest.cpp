// The content check of the UI packages as a window draws them: a shown text, button or image without a
// size, a child wholly outside its parent and a localization key the table lacks are named by package,
// child and key; the shipped packages pass (ContentCheck.ShippedContentIsSound runs them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/ContentCheck.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Puts one extra child into a small UI package, runs the package check with a stand-alone key
// lookup and compares the violations as text. The first case adds no child and must give no line,
// so whatever the later cases report comes from the child they add. A second test gives the same
// lookup to the check of the skill cards, which derives its keys from table rows instead of
// reading them from a package.
std::vector<std::string> Lines(const std::vector<ContentViolation>& violations) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : violations)
        lines.push_back(v.ToString());
    return lines;
}

// Takes the place of the localization table: these three keys exist and any other counts as
// missing. The two tests share it, the first key serving the package's shop button and the other
// two the skill rows.
bool Known(const std::string& key) {
    return key == "text_menu_tab_shop" || key == "title_level_1002" || key == "content_1002001";
}

// A bar with a shop button and a source item it builds from; each case breaks one child.
std::string Package(const std::string& child) {
    // The child goes last into "top", which is 400 x 100, and brings its own comma so that the
    // text stays valid JSON without one. The fixed part holds near misses that must pass: "coins"
    // has a source item but no size of its own, "hidden" is a text without a size that is not
    // shown, and "effect" is a graph without a size at its parent's far corner.
    return R"({"format":"uipkg/1","name":"Ui_Menu","items":[
        {"name":"Coin","type":"component","size":[100,40],"children":[
          {"name":"count","type":"text","size":[100,40]}]},
        {"name":"Bar","type":"component","size":[1080,180],"children":[
          {"name":"shop","type":"button","xy":[864,0],"size":[216,180],"titleKey":"text_menu_tab_shop"},
          {"name":"coins","type":"component","src":"Ui_Menu/Coin","xy":[20,20]},
          {"name":"hidden","type":"text","visible":false},
          {"name":"top","type":"component","size":[400,100],"children":[
            {"name":"effect","type":"graph","xy":[400,100]})" +
           (child.empty() ? "" : "," + child) + "]}]}]}";
}

TEST(UiContentCheck, TextsButtonsAndImagesWithoutASizeChildrenOutsideTheirParentAndMissingKeysAreNamed) {
    struct Case {
        const char* what;
        std::string child;
        std::vector<std::string> lines;
    };
    // Touching an edge counts as outside: "far" starts at x 400, the parent's width, and "up" ends
    // at -40 + 40 = 0. A component without a size measures 0 x 0, so even a child at its origin
    // lies outside it. The hidden "tip" is spared the size rule but not the key rule, because its
    // missing key is still reported.
    const std::vector<Case> cases = {
        {"a sound bar", "", {}},
        {"a text without a size",
         R"({"name":"level","type":"text","xy":[10,10]})",
         {"Ui_Menu row 0, Bar.top.level: a text without a size"}},
        {"a button of zero height",
         R"({"name":"settings","type":"button","size":[90,0]})",
         {"Ui_Menu row 0, Bar.top.settings: a button without a size"}},
        {"an image without a size",
         R"({"name":"icon","type":"image","xy":[4,4]})",
         {"Ui_Menu row 0, Bar.top.icon: an image without a size"}},
        {"a child right of its parent",
         R"({"name":"far","type":"text","xy":[400,0],"size":[50,40]})",
         {"Ui_Menu row 0, Bar.top.far: placed wholly outside its parent: at (400, 0), 50 x 40, in a parent "
          "of 400 x 100"}},
        {"a child above its parent",
         R"({"name":"up","type":"image","xy":[0,-40],"size":[50,40]})",
         {"Ui_Menu row 0, Bar.top.up: placed wholly outside its parent: at (0, -40), 50 x 40, in a parent "
          "of 400 x 100"}},
        {"a component without a size holding a child",
         R"({"name":"box","type":"component","children":[{"name":"n","type":"text","size":[10,10]}]})",
         {"Ui_Menu row 0, Bar.top.box.n: placed wholly outside its parent: at (0, 0), 10 x 10, in a parent "
          "of 0 x 0"}},
        {"a key the table lacks",
         R"({"name":"tab","type":"button","size":[90,40],"titleKey":"text_menu_tab_lost"})",
         {"Ui_Menu row 0, Bar.top.tab: titleKey \"text_menu_tab_lost\" is not in the localization table"}},
        {"a hidden text's key",
         R"({"name":"tip","type":"text","visible":false,"textKey":"text_tip"})",
         {"Ui_Menu row 0, Bar.top.tip: textKey \"text_tip\" is not in the localization table"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(ContentCheck::CheckUiPackage(nlohmann::json::parse(Package(c.child)), Known)),
                  c.lines)
            << c.what;
}

// A skill's title key comes from its SkillSignID and its content key from its row id. Rows 1002001
// and 1002002 therefore share title_level_1002, which exists, but the second lacks its own
// content_1002002. Row 1024001 lacks both. For the max skill both keys are built from the row id
// 10021, not from its SkillSignID 1002.
TEST(UiContentCheck, EverySkillTheChoiceCanOfferHasItsNameAndWhatItDoesInTheTable) {
    tabletest::Tables t;
    t.Add<DRNewSkillPPF>(1002001, tabletest::Cells{{"SkillSignID", "1002"}, {"SkillLevel", "1"}})
        .Add<DRNewSkillPPF>(1002002, tabletest::Cells{{"SkillSignID", "1002"}, {"SkillLevel", "2"}})
        .Add<DRNewSkillPPF>(1024001, tabletest::Cells{{"SkillSignID", "1024"}, {"SkillLevel", "1"}})
        .Add<DRNewMaxSkillPPF>(10021, tabletest::Cells{{"SkillSignID", "1002"}});
    // The lines are grouped by card field, not by row: the missing titles of all skills come
    // first, then their missing contents, then the two fields of the max skill page.
    EXPECT_EQ(
        Lines(ContentCheck::CheckSkillCardKeys(t.component, Known)),
        (std::vector<std::string>{
            "Ui_Battle row 0, SelectSkillCard.title: key \"title_level_1024\" of NewSkillPPF row 1024001 is "
            "not in the localization table",
            "Ui_Battle row 0, SelectSkillCard.content: key \"content_1002002\" of NewSkillPPF row 1002002 is "
            "not in the localization table",
            "Ui_Battle row 0, SelectSkillCard.content: key \"content_1024001\" of NewSkillPPF row 1024001 is "
            "not in the localization table",
            "Ui_Battle row 0, SelectSkillMaxPage.name: key \"title_max_10021\" of NewMaxSkillPPF row 10021 "
            "is "
            "not in the localization table",
            "Ui_Battle row 0, SelectSkillMaxPage.describe: key \"content_10021\" of NewMaxSkillPPF row 10021 "
            "is "
            "not in the localization table"}));
}

} // namespace
} // namespace game
