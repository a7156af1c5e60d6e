// The table columns whose counts the game makes that many things of (a volley's bullets, a bullet's
// hops, a wave's enemies) are held to what a battle shows: a row beyond fails its table's load, naming
// the table, the row and the column.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/DataTable.h"
#include "game/data/DataTableExtension.h"
#include "game/data/battle/DRBattleBase.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// The error of loading one row of T in the text form, as a load names it; "" when it loads.
template <class T> std::string CountRowLoadError(const tabletest::Cells& cells) {
    // A fresh table for each call, so no case sees a row of an earlier one and its error comes
    // from its own cells alone.
    fw::DataTable<T> table("");
    return DataTableExtension::ParseText(table, T::TableName, tabletest::RowText<T>(7, cells));
}

TEST(CountColumnBounds, CountsBeyondWhatABattleMakesFailTheTableNamingRowAndColumn) {
    struct Case {
        const char* what;
        // Each case picks its own row class as a template argument; the std::function hides that
        // type, so one array can hold cases for three tables. Nothing loads until the loop calls
        // it.
        std::function<std::string()> load;
        // It is searched for inside the real message, so a case may give just the part it cares
        // about.
        std::string error; // "" when the row loads
    };
    const Case cases[] = {
        {"a volley of 100 bullets",
         [] {
             // 100 itself loads: the upper bound is inclusive.
             return CountRowLoadError<DRNewSkillPPF>({{"BulletCount", "51,100"}});
         },
         ""},
        {"a volley of 101",
         [] {
             // The first number is in range and the second is not, so the check has to reach past
             // the head of the list.
             return CountRowLoadError<DRNewSkillPPF>({{"BulletCount", "1,101"}});
         },
         "Data table 'NewSkillPPF' line 1: column 'BulletCount': 101 is outside 0 to 100, the bullets of one "
         "volley"},
        {"an evolution's volley of 2147483647",
         [] {
             // The largest 32-bit int converts without trouble, so this error comes from the range
             // and not from the number parser.
             return CountRowLoadError<DRNewMaxSkillPPF>({{"BulletCount", "2147483647"}});
         },
         "Data table 'NewMaxSkillPPF' line 1: column 'BulletCount': 2147483647 is outside 0 to 100"},
        {"a bullet passing every enemy",
         [] {
             // -1 is a legal value here, so this column's range starts one lower than that of
             // BulletCount, which refuses numbers below 0.
             return CountRowLoadError<DRNewMaxSkillPPF>({{"PenetrateCount", "-1"}});
         },
         ""},
        {"a bullet chaining 101 hops",
         [] {
             return CountRowLoadError<DRNewSkillPPF>({{"PenetrateCount", "101"}});
         },
         "column 'PenetrateCount': 101 is outside -1 to 100"},
        {"a bullet count below 0",
         [] {
             return CountRowLoadError<DRNewSkillPPF>({{"BulletCount", "-5"}});
         },
         "column 'BulletCount': -5 is outside 0 to 100"},
        {"the shipped waves",
         [] {
             // The row sits on the bound in each of the three columns: 10000 is the fourth number
             // of a RefreshTimeNode list, the first two of a NaturalRefresh list and the second of
             // a TriggerRefresh list. [T2] shows that a trigger without a count loads too.
             return CountRowLoadError<DRBattleBase>(
                 {{"RefreshTimeNode", "[0,0,5,15][30,0,5,10000]"},
                  {"NaturalRefresh", "[10,0,10,0,0,0,0,100,0][10000,10000]"},
                  {"TriggerRefresh", "[T1,10000,5][T2]"}});
         },
         ""},
        {"a wave of 10001 normal enemies",
         [] {
             // The first list is fine; the second one's leading number, the normal enemies, is one
             // too many.
             return CountRowLoadError<DRBattleBase>({{"NaturalRefresh", "[10,0][10001,0,10]"}});
         },
         "Data table 'BattleBase' line 1: column 'NaturalRefresh': 10001 is outside 0 to 10000, the normal "
         "enemies of a wave"},
        {"a wave of 2147483647 elites",
         [] {
             // Same column, second place in the list: the message now speaks of elites, so the
             // position decides the wording.
             return CountRowLoadError<DRBattleBase>({{"NaturalRefresh", "[10,2147483647]"}});
         },
         "column 'NaturalRefresh': 2147483647 is outside 0 to 10000, the elite enemies of a wave"},
        {"a screen limit of 10001",
         [] {
             return CountRowLoadError<DRBattleBase>({{"RefreshTimeNode", "[0,0,5,10001]"}});
         },
         "column 'RefreshTimeNode': 10001 is outside 0 to 10000, the enemies a wave is made up to"},
        {"a trigger wave of 10001",
         [] {
             return CountRowLoadError<DRBattleBase>({{"TriggerRefresh", "[T1,10001,5]"}});
         },
         "column 'TriggerRefresh': 10001 is outside 0 to 10000, the enemies of a trigger wave"},
        {"a trigger wave counted in words",
         [] {
             // A count that is no number must fail the load with an error of its own, not pass as
             // a count of zero.
             return CountRowLoadError<DRBattleBase>({{"TriggerRefresh", "[T1,many,5]"}});
         },
         "column 'TriggerRefresh': the enemy count \"many\" is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = c.load();
        // An expected "" needs its own branch: find("") matches at 0 in whatever text it searches,
        // so a row that wrongly failed would pass the test below.
        if (c.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
} // namespace game
