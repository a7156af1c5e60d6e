// The content check of the daily dungeons: stages of unknown dungeons, types the game does not play and
// the trial land's dungeon and stage, each named by table, row and column.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Builds small daily mission tables in memory, runs CheckDailyMissions over them and compares the
// violations, turned to text here, with the lines each case expects. The table-driven test pairs a
// builder with its expected lines, and since whole vectors are compared, wording, number and order
// all count. Each case gets its own tables, so rows cannot leak from one into the next. The trial
// land is pinned to dungeon 10005, type 5 and stage 500001.
std::vector<std::string> DailyLines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckDailyMissions(t.component))
        lines.push_back(v.ToString());
    return lines;
}

// A sound set: the trial land's dungeon and stage and one dungeon of every other type.
void SoundDungeons(tabletest::Tables& t) {
    // The ids follow from the type: type 3 gives dungeon 10003 and stage 10003 * 100 + 1 =
    // 1000301.
    for (int type = 1; type <= 4; ++type)
        t.Add<DRDailyMissionBase>(10000 + type, {{"Type_", std::to_string(type)}})
            .Add<DRDailyMissionStage>((10000 + type) * 100 + 1,
                                      {{"DailyMissionId", std::to_string(10000 + type)}});
    // Type 5 stays out of the loop because its stage id breaks the pattern: 500001, where the
    // formula would give 1000501.
    t.Add<DRDailyMissionBase>(10005, {{"Type_", "5"}})
        .Add<DRDailyMissionStage>(500001, {{"DailyMissionId", "10005"}});
}

TEST(DailyMissionContentCheck, FaultyDungeonsAndStagesAreNamedByTableRowAndColumn) {
    using T = tabletest::Tables;
    const struct {
        const char* what;
        std::function<void(T&)> build;
        std::vector<std::string> expected;
    } cases[] = {
        {"the sound set", SoundDungeons, {}},
        {"no daily dungeon table: nothing to check", [](T&) {}, {}},
        {"a stage of an unknown dungeon",
         [](T& t) {
             // The sound rows stay in place, so the stage of dungeon 10009 is the only thing left
             // to report.
             SoundDungeons(t);
             t.Add<DRDailyMissionStage>(1000901, {{"DailyMissionId", "10009"}});
         },
         {"DailyMissionStage row 1000901, DailyMissionId: daily mission 10009 has no DailyMissionBase row"}},
        {"types outside 1 to 5",
         [](T& t) {
             // 0 and 6 are the nearest values on either side of the range.
             SoundDungeons(t);
             t.Add<DRDailyMissionBase>(10006, {{"Type_", "0"}})
                 .Add<DRDailyMissionBase>(10007, {{"Type_", "6"}});
         },
         {"DailyMissionBase row 10006, Type_: type 0 lies outside 1 to 5",
          "DailyMissionBase row 10007, Type_: type 6 lies outside 1 to 5"}},
        {"the trial land's dungeon of another type",
         [](T& t) {
             // The stage is present and well placed, which leaves the type as the only fault.
             t.Add<DRDailyMissionBase>(10005, {{"Type_", "3"}})
                 .Add<DRDailyMissionStage>(500001, {{"DailyMissionId", "10005"}});
         },
         {"DailyMissionBase row 10005, Type_: the trial land's daily mission is of type 3, not 5"}},
        {"the trial land's dungeon without its stage",
         [](T& t) {
             // A stage of dungeon 10005 under another id does not count; the check wants row
             // 500001 itself.
             t.Add<DRDailyMissionBase>(10005, {{"Type_", "5"}})
                 .Add<DRDailyMissionStage>(500002, {{"DailyMissionId", "10005"}});
         },
         {"DailyMissionStage row 500001, Id: the trial land's stage is missing (daily mission 10005 needs "
          "it)"}},
        {"the trial land's stage in another dungeon",
         [](T& t) {
             // Dungeon 10001 exists, so the stage is reported as misplaced and not as one of an
             // unknown dungeon.
             t.Add<DRDailyMissionBase>(10005, {{"Type_", "5"}})
                 .Add<DRDailyMissionBase>(10001, {{"Type_", "3"}})
                 .Add<DRDailyMissionStage>(500001, {{"DailyMissionId", "10001"}});
         },
         {"DailyMissionStage row 500001, DailyMissionId: the trial land's stage belongs to daily mission "
          "10001, "
          "not 10005"}},
        {"no trial land's dungeon",
         [](T& t) {
             // One other dungeon is needed here, as a wholly empty table passes in the second
             // case.
             t.Add<DRDailyMissionBase>(10001, {{"Type_", "3"}});
         },
         {"DailyMissionBase row 10005, Id: the trial land's daily mission is missing"}},
    };
    for (const auto& c : cases) {
        T t;
        c.build(t);
        EXPECT_EQ(DailyLines(t), c.expected) << c.what;
    }
}

} // namespace
} // namespace game
