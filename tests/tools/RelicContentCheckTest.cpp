// The content check of the relic tables: the first relic, the star chains, the talents and the relic
// boxes' card groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

// The cells of one relic row. The previous and next values are row ids, with 0 for no neighbour.
// The default talent type 40001 needs a talent row to exist, so tests without talent rows pass
// "0", which is not looked up as a type.
Cells Relic(int role, int type, int previous, int next, const char* talents = "40001") {
    return Cells{{"RelicRole", std::to_string(role)},
                 {"RelicType", std::to_string(type)},
                 {"Previouslevel", std::to_string(previous)},
                 {"Nextlevel", std::to_string(next)},
                 {"Relicctalent", talents}};
}

std::vector<std::string> Lines(const tabletest::Tables& t) {
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckRelics(t.component))
        lines.push_back(v.ToString());
    return lines;
}

// One row for each of the box groups 40, 41 and 42. Only group 40 depends on the caller, who
// supplies its first library. Group 41 puts its one weight, 5, on the fourth library, which has no
// cards, and group 42 opens at level 2 only. These two groups therefore draw a finding each,
// whatever the caller passes.
void AddBoxGroups(tabletest::Tables& t, const char* firstLibrary) {
    t.Add<DRCardPool>(
         4001, Cells{{"CardRewardGroup", "40"}, {"CardRewardUnlock", "1"}, {"NormalLib", firstLibrary}})
        .Add<DRCardPool>(
            4101, Cells{{"CardRewardGroup", "41"}, {"CardRewardUnlock", "1"}, {"LibWeight", "0,0,0,5,0"}})
        .Add<DRCardPool>(4201, Cells{{"CardRewardGroup", "42"}, {"CardRewardUnlock", "2"}});
}

TEST(RelicContentCheck, BrokenChainsTalentsAndBoxGroupsAreNamedByTableRowAndColumn) {
    tabletest::Tables t;
    // Row 21601 is there so that the missing first relic adds no line. Rows 60101 and 60102 point
    // at each other but differ in type, 1 against 2, so the link is reported from both ends. 60102
    // also leads on to 60109, which has no row, and 60201 names talent type 40003 beside the known
    // 40001.
    t.Add<DRRelicStarLevelLib>(21601, Relic(1001, 1, 0, 0))
        .Add<DRRelicStarLevelLib>(60101, Relic(1001, 1, 0, 60102))
        .Add<DRRelicStarLevelLib>(60102, Relic(1001, 2, 60101, 60109))
        .Add<DRRelicStarLevelLib>(60201, Relic(1002, 1, 0, 0, "40001,40003"));
    // Both rows are of talent type 40001 with the same value 1, and equal is not enough: the value
    // must rise from row to row within a type.
    t.Add<DRRelicTalentLib>(1, Cells{{"Talenttype", "40001"}, {"Talentunlocked", "1"}})
        .Add<DRRelicTalentLib>(2, Cells{{"Talenttype", "40001"}, {"Talentunlocked", "1"}});
    // Relic 60101 has a row and 69999 has none, so only the second entry of the library is
    // reported.
    AddBoxGroups(t, "[60101,1,1,100][69999,1,1,100]");
    // Talent findings come first, then the relic rows, then the card pool. The last line says row
    // 42, which is the group's number, because there is no pool row for level 1 to name.
    EXPECT_EQ(
        Lines(t),
        (std::vector<std::string>{
            "RelicTalentLib row 2, Talentunlocked: 1 does not rise above the 1 of the type's row before it",
            "RelicStarLevelLib row 60101, Nextlevel: relic 60102 is of hero 1001 and type 2, not of hero "
            "1001 and type 1",
            "RelicStarLevelLib row 60102, Previouslevel: relic 60101 is of hero 1001 and type 1, not of hero "
            "1001 and type 2",
            "RelicStarLevelLib row 60102, Nextlevel: relic 60109 has no row",
            "RelicStarLevelLib row 60201, Relicctalent: talent type 40003 has no RelicTalentLib row",
            "CardPool row 4001, NormalLib: relic box group 40 names relic 69999, which has no row",
            "CardPool row 4101, RoleCardLib: relic box group 41 may draw from this library, which is empty",
            "CardPool row 42, CardRewardGroup: relic box group 42 has no row at player level 1",
        }));
}

TEST(RelicContentCheck, AStarThreeRelicNeedsTwoRowsBelowAndANextRowItsPropertiesInOrder) {
    tabletest::Tables t;
    // Keeps hero 1001 and type 1 for every row and passes talent "0", so that only stars, links
    // and properties can cause a finding.
    auto relic = [](int star, int previous, int next, const char* properties) {
        Cells cells = Relic(1001, 1, previous, next, "0");
        cells["RelicStar"] = std::to_string(star);
        cells["RelicProperties"] = properties;
        return cells;
    };
    // The chain 21601 to 21603 is sound: its star-3 row has two rows below it, and properties 1
    // and 2 keep their positions. The second chain starts at star 2, so up to the star-3 row 21612
    // it holds 2 rows, itself included, where 3 are needed. Row 21612 also drops from two
    // properties to one, and 21613 then has property 2 at position 0, where 21612 has property 1.
    t.Add<DRRelicStarLevelLib>(21601, relic(1, 0, 21602, "[1,10][2,20]"))
        .Add<DRRelicStarLevelLib>(21602, relic(2, 21601, 21603, "[1,20][2,40]"))
        .Add<DRRelicStarLevelLib>(21603, relic(3, 21602, 0, "[1,30][2,60]"))
        .Add<DRRelicStarLevelLib>(21611, relic(2, 0, 21612, "[1,10][2,20]"))
        .Add<DRRelicStarLevelLib>(21612, relic(3, 21611, 21613, "[1,20]"))
        .Add<DRRelicStarLevelLib>(21613, relic(4, 21612, 0, "[2,30]"));
    // Gives each box group a row open at level 1 (group 40 becomes row 4001), so that no
    // missing-group finding joins the expected list.
    for (const char* group : {"40", "41", "42"})
        t.Add<DRCardPool>(std::stoi(group) * 100 + 1,
                          Cells{{"CardRewardGroup", group}, {"CardRewardUnlock", "1"}});
    EXPECT_EQ(
        Lines(t),
        (std::vector<std::string>{
            "RelicStarLevelLib row 21611, Nextlevel: relic 21612 lists 1 properties, fewer than the 2 of "
            "this row",
            "RelicStarLevelLib row 21612, Previouslevel: a star-3 relic needs two rows below it; its "
            "chain holds 2",
            "RelicStarLevelLib row 21612, Nextlevel: relic 21613 lists property 2 at position 0, where "
            "this row lists 1",
        }));
}

TEST(RelicContentCheck, TheFirstRelicNeedsItsRowAndOnlyALoadedRelicTableIsChecked) {
    tabletest::Tables t;
    // Group 40 has no row for level 1 here, which would be a finding, but without a relic table
    // the check reports nothing at all.
    t.Add<DRCardPool>(4001, Cells{{"CardRewardGroup", "40"}, {"CardRewardUnlock", "2"}});
    EXPECT_TRUE(Lines(t).empty()) << "no relic table";
    // Any relic row turns the check on. This one is not 21601, so the starting relic is found
    // missing.
    t.Add<DRRelicStarLevelLib>(60101, Relic(1001, 1, 0, 0, "0"));
    for (const char* group : {"41", "42"})
        t.Add<DRCardPool>(std::stoi(group) * 100 + 1,
                          Cells{{"CardRewardGroup", group}, {"CardRewardUnlock", "1"}});
    // A second row for group 40, open at level 1, satisfies the group even though row 4001 still
    // opens at level 2. One such row in a group is enough.
    t.Add<DRCardPool>(4002, Cells{{"CardRewardGroup", "40"}, {"CardRewardUnlock", "1"}});
    EXPECT_EQ(Lines(t),
              (std::vector<std::string>{
                  "RelicStarLevelLib row 21601, Id: the relic a new player starts with has no row"}));
}

} // namespace
} // namespace game
