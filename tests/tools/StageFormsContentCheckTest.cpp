// The content check of the forms a chapter stage opens after its battle: a name that is no form id is
// named with its row, and the shipped stages name only form ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumTraits.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/ui/UIFormId.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

ContentCheck::Settings WithFormIds() {
    ContentCheck::Settings settings;
    for (UIFormId id : engine::EnumValues<UIFormId>())
        settings.formIdNames.emplace_back(engine::EnumName(id));
    return settings;
}

TEST(StageFormsContentCheck, AStageFormThatIsNoFormIdIsNamedWithItsRow) {
    tabletest::Tables t;
    t.Add<DRChapterStage>(1011, Cells{{"Chapter", "1"}, {"WillOpenForms", "BattlePass,Undefined"}})
        .Add<DRChapterStage>(1021, Cells{{"Chapter", "1"}, {"WillOpenForms", "BattlePass,NoSuchForm"}});
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckStageWillOpenForms(t.component, WithFormIds()))
        lines.push_back(v.ToString());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ChapterStage row 1021, WillOpenForms: \"NoSuchForm\" names no form id"}));
    EXPECT_TRUE(ContentCheck::CheckStageWillOpenForms(t.component, ContentCheck::Settings{}).empty())
        << "without the names the column is left unchecked";
}

} // namespace
} // namespace game
