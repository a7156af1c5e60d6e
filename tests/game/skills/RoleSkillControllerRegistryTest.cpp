// The hero skill controller classes by name and the start-up check of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/SkillControllerNames.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// The other tests build on the registration proved here: `RegisterClasses` fills an empty
// registry, and the check for missing classes must then find nothing to report. A class that is
// added or removed changes the count below as well.
TEST(SkillControllerRegistry, TheGameRegistersEveryControllerClassOfItsList) {
    RoleSkillControllerRegistry registry;
    skills::RegisterClasses(registry);
    EXPECT_EQ(registry.Size(), 123u);
    for (const char* name :
         {"RoleSkillController_1003Level", "RoleSkillController_1011Max01", "RoleSkillController_1014Level",
          "RoleSkillController_1021Max03", "RoleSkillController_1026Level"}) {
        EXPECT_NE(registry.Create(name), nullptr) << name;
        EXPECT_FALSE(registry.IsStandIn(name)) << name;
    }
    EXPECT_EQ(registry.StandInNames(), std::vector<std::string>{}) << "every class of the list is built";
    // These two names belong to no registered class, so the lookup has to deny them. The start-up
    // test below uses the first one as its example of a row without a class.
    EXPECT_FALSE(registry.Contains("RoleSkillController_1000Max02"));
    EXPECT_FALSE(registry.Contains("RoleSkillController_1009Max01"));
    EXPECT_TRUE(MissingControllerClasses(registry).empty());
}

// The traits tested here are what the row check further down works from. A wrong index or column
// here would make that check pass a short row or report a good one.
TEST(SkillControllerRegistry, TheBuiltControllersDeclareTheHighestEffectIndexAndTheListsTheyReadFirst) {
    RoleSkillControllerRegistry registry;
    skills::RegisterClasses(registry);
    const struct {
        const char* name;
        // The highest index into the row's effect list that the class shows. The list needs one
        // entry more than this: index 3 needs four entries, and -1 means that no effect is shown,
        // so none is needed.
        int effectIndex;
        // The flag picks the table: true reads the column from the evolution's own row in
        // NewMaxSkillPPF, false from the level row in NewSkillPPF. An evolution may still use
        // false, as 1036Max01 does for PenetrateCount. The vectors are compared in order, so
        // 1003Max03 must declare SummonObjectCount before BulletCount.
        std::vector<SkillListColumn> firstEntries;
    } cases[] = {
        // Bursts.
        {"RoleSkillController_1025Max01", 3, {}},
        {"RoleSkillController_1025Level", 1, {}},
        {"RoleSkillController_1008Level", 1, {{false, "BulletCount"}}},
        {"RoleSkillController_1008Max02", 1, {{true, "BulletCount"}}},
        {"RoleSkillController_1036Max01", 0, {{false, "PenetrateCount"}}},
        {"RoleSkillController_1024Level", 1, {}},
        // Timed volleys.
        {"RoleSkillController_1022Level", 1, {{false, "DamageCount"}}},
        {"RoleSkillController_1022Max02", 1, {{true, "EffectDamageCount"}}},
        {"RoleSkillController_4001Level", 0, {{false, "BulletCount"}}},
        {"RoleSkillController_1015Max01", 3, {}},
        {"RoleSkillController_1016Max02", 2, {}},
        {"RoleSkillController_1001Level", 1, {}},
        {"RoleSkillController_1012Level", 0, {}},
        // Kept entities: the summon and ring counts, the slam's and the burst's counts.
        {"RoleSkillController_1003Level", 1, {{false, "SummonObjectCount"}}},
        {"RoleSkillController_1003Max03", 1, {{true, "SummonObjectCount"}, {true, "BulletCount"}}},
        {"RoleSkillController_1014Level", 0, {{false, "SummonObjectCount"}}},
        {"RoleSkillController_1021Level", 1, {{false, "SummonObjectCount"}}},
        {"RoleSkillController_1021Max03", 2, {{true, "SummonObjectCount"}}},
        {"RoleSkillController_1023Level", 2, {{false, "BulletCount"}}},
        {"RoleSkillController_1026Max01", 1, {{true, "SummonObjectCount"}}},
        {"RoleSkillController_4002Level", 0, {}},
        // Buff and defence skills.
        {"RoleSkillController_1017Level", -1, {}},
        {"RoleSkillController_1018Max02", 0, {{true, "BulletCount"}}},
        {"RoleSkillController_1019Max03", 0, {}},
        {"RoleSkillController_1020Max03", 1, {}},
    };
    for (const auto& c : cases) {
        const RoleSkillControllerTraits* traits = registry.TraitsOf(c.name);
        // An assertion rather than an expectation, because the pointer is read in the lines after
        // it.
        ASSERT_NE(traits, nullptr) << c.name;
        EXPECT_EQ(traits->maxEffectIndex, c.effectIndex) << c.name;
        EXPECT_EQ(traits->firstEntryColumns, c.firstEntries) << c.name;
        EXPECT_FALSE(traits->standIn) << c.name;
    }
}

// A class name is built from the row: sign 1050 gives RoleSkillController_1050Level whatever its
// level, while an evolution row ends in its sign name, as in RoleSkillController_1000Max02. Both
// the fixed class list and the table rows are searched for names the registry lacks.
TEST(SkillControllerRegistry, TheStartUpCheckNamesAMissingClassAndARowWhoseClassIsMissing) {
    tabletest::Tables tables;
    DataTableUtility::SetComponent(&tables.component);
    // The component pointer is global and points into this test's local tables. Declared after
    // them, this guard is destroyed first and clears the pointer before the tables go, also when a
    // test leaves early.
    struct Reset {
        ~Reset() { DataTableUtility::SetComponent(nullptr); }
    } reset;
    tables.Add<DRNewSkillPPF>(1050001, {{"SkillSignID", "1050"}, {"SkillLevel", "1"}});
    // The counterpart row: its class is registered below, so it must add no problem.
    tables.Add<DRNewSkillPPF>(1000001, {{"SkillSignID", "1000"}, {"SkillLevel", "1"}});
    tables.Add<DRNewMaxSkillPPF>(10002, {{"SkillSignID", "1000"}, {"SkillSignName", "Max02"}});
    RoleSkillControllerRegistry registry;
    registry.Register<RoleSkillControllerStub>("RoleSkillController_1000Level");
    const std::vector<std::string> problems = MissingControllerClasses(registry);
    // One problem for each class of the list except the single registered one, plus two for the
    // rows 1050001 and 10002, whose classes aren't in the list at all.
    EXPECT_EQ(problems.size(), static_cast<size_t>(SkillControllerClassCount - 1 + 2));
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "Skill controller class RoleSkillController_1000Max01 is not registered."),
              problems.end());
    EXPECT_NE(
        std::find(problems.begin(), problems.end(),
                  "NewSkillPPF row 1050001: skill controller class RoleSkillController_1050Level is not "
                  "registered."),
        problems.end());
    EXPECT_NE(
        std::find(problems.begin(), problems.end(),
                  "NewMaxSkillPPF row 10002: skill controller class RoleSkillController_1000Max02 is not "
                  "registered."),
        problems.end());
}

// The full list is compared, so it proves two things at once: each short row is named, and the
// rows in order stay silent.
TEST(SkillControllerRegistry, ARowShortOfWhatItsClassReadsIsNamedWithItsTableRowAndColumn) {
    tabletest::Tables tables;
    DataTableUtility::SetComponent(&tables.component);
    struct Reset {
        ~Reset() { DataTableUtility::SetComponent(nullptr); }
    } reset;
    RoleSkillControllerRegistry registry;
    skills::RegisterClasses(registry);
    // Sound rows, then one short row per rule: too few effects for the shotgun (it shows index 1), an
    // emitter's strikes with no count, a chain whose top level row gives no links.
    tables.Add<DRNewSkillPPF>(
        1024001, {{"SkillSignID", "1024"}, {"SkillLevel", "1"}, {"SkillEffectSourcesID", "102400,102401"}});
    tables.Add<DRNewSkillPPF>(
        1024002, {{"SkillSignID", "1024"}, {"SkillLevel", "2"}, {"SkillEffectSourcesID", "102400"}});
    // A row of level 100 has no effect list, yet no message is expected for it, so the effect rule
    // must pass over it.
    tables.Add<DRNewSkillPPF>(1024100, {{"SkillSignID", "1024"}, {"SkillLevel", "100"}});
    // Complete for its own level class, with two effects for index 1 and a bullet count. The count
    // doesn't help the evolution below, which reads BulletCount from its own row and is reported
    // for leaving it empty.
    tables.Add<DRNewSkillPPF>(1008003, {{"SkillSignID", "1008"},
                                        {"SkillLevel", "3"},
                                        {"IsMaxLevel", "True"},
                                        {"BulletCount", "5"},
                                        {"SkillEffectSourcesID", "1,2"}});
    tables.Add<DRNewMaxSkillPPF>(
        10081, {{"SkillSignID", "1008"}, {"SkillSignName", "Max01"}, {"SkillEffectSourcesID", "1,2"}});
    // This one empty cell is reported twice, once for the level class and once for 1036Max01,
    // which reads the same column from the top level row.
    tables.Add<DRNewSkillPPF>(1036003, {{"SkillSignID", "1036"},
                                        {"SkillLevel", "3"},
                                        {"IsMaxLevel", "True"},
                                        {"PenetrateCount", ""},
                                        {"SkillEffectSourcesID", "1"}});
    // In order itself, but it brings 1036Max01 into the check, so the message about its class
    // names row 1036003 and not this one.
    tables.Add<DRNewMaxSkillPPF>(
        10361, {{"SkillSignID", "1036"}, {"SkillSignName", "Max01"}, {"SkillEffectSourcesID", "1"}});
    // Order matters in the comparison: first the findings for the level rows, then those for the
    // evolution rows 10081 and 10361.
    const std::vector<std::string> expected = {
        "NewSkillPPF row 1024002, SkillEffectSourcesID: RoleSkillController_1024Level shows effect index 1 "
        "and needs 2 entries, the row has 1",
        "NewSkillPPF row 1036003, PenetrateCount: RoleSkillController_1036Level reads its first entry, the "
        "row leaves it empty",
        "NewMaxSkillPPF row 10081, BulletCount: RoleSkillController_1008Max01 reads its first entry, the row "
        "leaves it empty",
        "NewSkillPPF row 1036003, PenetrateCount: RoleSkillController_1036Max01 reads its first entry, the "
        "row leaves it empty",
    };
    EXPECT_EQ(ShortSkillRows(registry), expected);
}

TEST(SkillControllerRegistry, AnEmptySummonOrSlamCountIsNamedWithItsRowAndColumn) {
    tabletest::Tables tables;
    DataTableUtility::SetComponent(&tables.component);
    struct Reset {
        ~Reset() { DataTableUtility::SetComponent(nullptr); }
    } reset;
    RoleSkillControllerRegistry registry;
    skills::RegisterClasses(registry);
    tables.Add<DRNewSkillPPF>(1014001,
                              {{"SkillSignID", "1014"}, {"SkillLevel", "1"}, {"SkillEffectSourcesID", "1"}});
    // The complete row of this test: three effects cover index 2 and BulletCount is filled, so it
    // must not be named.
    tables.Add<DRNewSkillPPF>(1023001, {{"SkillSignID", "1023"},
                                        {"SkillLevel", "1"},
                                        {"SkillEffectSourcesID", "1,2,3"},
                                        {"BulletCount", "2"}});
    // BulletCount is empty here too, but no message is expected: 1018Max02 reads it from its
    // evolution row, and the level class doesn't ask for it.
    tables.Add<DRNewSkillPPF>(1018003, {{"SkillSignID", "1018"},
                                        {"SkillLevel", "3"},
                                        {"IsMaxLevel", "True"},
                                        {"SkillEffectSourcesID", "1"}});
    tables.Add<DRNewMaxSkillPPF>(
        10182, {{"SkillSignID", "1018"}, {"SkillSignName", "Max02"}, {"SkillEffectSourcesID", "1"}});
    const std::vector<std::string> expected = {
        "NewSkillPPF row 1014001, SummonObjectCount: RoleSkillController_1014Level reads its first entry, "
        "the "
        "row leaves it empty",
        "NewMaxSkillPPF row 10182, BulletCount: RoleSkillController_1018Max02 reads its first entry, the row "
        "leaves it empty",
    };
    EXPECT_EQ(ShortSkillRows(registry), expected);
}

} // namespace
} // namespace game
