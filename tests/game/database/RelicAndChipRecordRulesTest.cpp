// The relic and chip modules' records held to their tables as they are read: what breaks a rule is
// dropped value by value with a line, and the player's other relics, grids and chips stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRSkillChipLib.h"
#include "game/data/meta/DRRelicGridLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/database/ChipSystemService.h"
#include "game/database/NewRoleService.h"
#include "game/database/RelicService.h"
#include "support/DBTestSupport.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// A grid as (id, status, relic).
struct RelicGrid {
    int id;
    // The cases below show the values at work: 2 is a locked grid, 1 an open grid holding a relic
    // and 0 an open empty one. Taking a relic off turns 1 into 0, while a locked grid keeps its 2.
    int status;
    int relic;
    bool operator==(const RelicGrid&) const = default;
};
// A relic record as (copies, worn); no value for a null record.
struct RelicHeld {
    int have;
    bool wear;
    bool operator==(const RelicHeld&) const = default;
};
using RelicGrids = std::map<int, std::vector<RelicGrid>>;
using RelicSet = std::map<int, std::optional<RelicHeld>>;

// The rows loaded here fix what counts as unknown in the cases: relic 99999, grid 9 and chip 5
// have no row, and both chip rows belong to skill 1001. Put and the two Stored helpers translate
// between plain values and the shared pointers in the relic service, so that expectations compare
// contents and not addresses.
class RecordRules : public dbtest::SaveFolderTest {
protected:
    void SetUp() override {
        dbtest::SaveFolderTest::SetUp();
        for (const int relicId : {21601, 60101, 60102, 60401})
            m_Tables.Add<DRRelicStarLevelLib>(relicId);
        for (const int gridId : {1, 2, 3})
            m_Tables.Add<DRRelicGridLib>(gridId);
        m_Tables.Add<DRSkillChipLib>(100101, {{"SkillId", "1001"}});
        m_Tables.Add<DRSkillChipLib>(100102, {{"SkillId", "1001"}});
        // The table lookup keeps a plain pointer into this fixture, so it has to be withdrawn
        // before m_Tables is destroyed; TearDown does that, as it runs before the fixture's
        // destructor.
        DataTableUtility::SetComponent(&m_Tables.component);
    }
    void TearDown() override {
        DataTableUtility::SetComponent(nullptr);
        dbtest::SaveFolderTest::TearDown();
    }

    // Replaces the whole content of the relic service, which is shared by the process: both maps
    // are cleared first, or records of the previous case would mix with this one.
    static void Put(const RelicGrids& grids, const RelicSet& relics) {
        RelicService& service = RelicService::Instance();
        service.GridInfo.Clear();
        for (const auto& [roleId, list] : grids) {
            // Indexing creates the hero's entry even when its list is empty, so an empty list is
            // stored as a hero without grids.
            DBList<DBRef<DBRelicGridInfo>>& stored = service.GridInfo[roleId];
            for (const RelicGrid& g : list) {
                auto grid = std::make_shared<DBRelicGridInfo>(g.id);
                grid->Status = g.status;
                grid->RelicId = g.relic;
                stored.push_back(grid);
            }
        }
        service.AllHaveRelic.Clear();
        for (const auto& [relicId, held] : relics)
            service.AllHaveRelic.InsertOrAssign(
                relicId, held ? std::make_shared<DBRelicInfo>(relicId, held->have, held->wear) : nullptr);
    }
    // A hero's key appears in the result with its first grid, so a hero with an empty list
    // compares equal to one whose entry was removed. Each stored grid pointer must be non-null,
    // because it is dereferenced unchecked.
    static RelicGrids StoredGrids() {
        RelicGrids out;
        for (const auto& [roleId, list] : RelicService::Instance().GridInfo)
            for (const auto& grid : list)
                out[roleId].push_back({grid->Id, grid->Status, grid->RelicId});
        return out;
    }
    // A null record comes back as a key without a value, so a null that was kept can be told from
    // a record that was removed.
    static RelicSet StoredRelics() {
        RelicSet out;
        for (const auto& [relicId, record] : RelicService::Instance().AllHaveRelic)
            out[relicId] =
                record ? std::optional<RelicHeld>(RelicHeld{record->HaveNumber, record->Wear}) : std::nullopt;
        return out;
    }
    // Plays the part of the hero module for the direct calls; hero 1004 in the cases is the one it
    // refuses.
    static bool OwnsHero(int roleId) { return roleId == 1001 || roleId == 1002; }

    tabletest::Tables m_Tables;
};

TEST_F(RecordRules, RelicRecordsAreHeldToTheTablesAndTheOwnedHeroesValueByValue) {
    struct Case {
        const char* what;
        RelicGrids grids;
        RelicSet relics;
        RelicGrids keptGrids;
        RelicSet keptRelics;
        // The number of lines also serves as the expected return value and as the expected count
        // of errors, so a case must list every line it causes. A worn flag cleared because its
        // grid went is not counted: dropping the grids of hero 1004 also unwears relic 60401, yet
        // gives one line.
        std::vector<std::string> lines;
    };
    // One grid of each status: 1 wearing a relic, 2 open and empty, 3 locked and empty.
    const std::vector<RelicGrid> good = {{1, 1, 60101}, {2, 0, 0}, {3, 2, 0}};
    // Unknown relic 99999 shows how the count works: its record and the grid wearing it are two
    // separate values, so two lines are expected. The smallest int is spelled as a subtraction
    // because the literal 2147483648 does not fit an int.
    const Case cases[] = {
        {"a save that keeps the rules",
         {{1001, good}, {1002, {{1, 0, 0}}}},
         {{60101, RelicHeld{1, true}}, {21601, RelicHeld{1, false}}, {60102, RelicHeld{0, false}}},
         {{1001, good}, {1002, {{1, 0, 0}}}},
         {{60101, RelicHeld{1, true}}, {21601, RelicHeld{1, false}}, {60102, RelicHeld{0, false}}},
         {}},
        {"a count below 0 reads as no copies, the relic still worn",
         {{1001, good}},
         {{60101, RelicHeld{-2147483647 - 1, true}}},
         {{1001, good}},
         {{60101, RelicHeld{0, true}}},
         {"遗物存档中遗物60101的数量-2147483648小于0，按0读取"}},
        {"a relic the relic table lacks leaves its record and its grid",
         {{1001, {{1, 1, 99999}, {2, 0, 0}}}},
         {{99999, RelicHeld{1, true}}, {21601, RelicHeld{1, false}}},
         {{1001, {{1, 0, 0}, {2, 0, 0}}}},
         {{21601, RelicHeld{1, false}}},
         {"遗物存档中遗物99999不在遗物表中，该记录已删除",
          "遗物存档中英雄1001的遗物格1装着不在遗物表中的遗物99999，已取下"}},
        {"a relic worn in a locked grid is taken off and the grid stays locked",
         {{1001, {{1, 0, 0}, {2, 2, 60101}}}},
         {{60101, RelicHeld{1, true}}},
         {{1001, {{1, 0, 0}, {2, 2, 0}}}},
         {{60101, RelicHeld{1, false}}},
         {"遗物存档中英雄1001的遗物格2尚未解锁却装着遗物60101，已取下"}},
        {"a relic still worn in an open grid stays worn",
         {{1001, {{1, 1, 60101}, {2, 2, 60101}}}},
         {{60101, RelicHeld{1, true}}},
         {{1001, {{1, 1, 60101}, {2, 2, 0}}}},
         {{60101, RelicHeld{1, true}}},
         {"遗物存档中英雄1001的遗物格2尚未解锁却装着遗物60101，已取下"}},
        {"the grids of a hero not owned go, and its relic is worn no more",
         {{1001, good}, {1004, {{1, 1, 60401}}}},
         {{60101, RelicHeld{1, true}}, {60401, RelicHeld{2, true}}},
         {{1001, good}},
         {{60101, RelicHeld{1, true}}, {60401, RelicHeld{2, false}}},
         {"遗物存档中英雄1004不是玩家拥有的英雄，他的遗物格已删除"}},
        {"a grid the grid table lacks goes",
         {{1001, {{1, 0, 0}, {9, 1, 60101}}}},
         {{60101, RelicHeld{1, true}}},
         {{1001, {{1, 0, 0}}}},
         {{60101, RelicHeld{1, false}}},
         {"遗物存档中英雄1001的遗物格9不在遗物格表中，已删除"}},
        {"a null relic record goes",
         {},
         {{60101, std::nullopt}, {21601, RelicHeld{1, false}}},
         {},
         {{21601, RelicHeld{1, false}}},
         {"遗物存档中遗物60101的记录为空，该记录已删除"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.grids, c.relics);
        // Cleared after Put and right before the call, so that the count of errors below covers
        // this case alone.
        m_Log.Clear();
        EXPECT_EQ(RelicService::KeepRelicsInRule(RelicService::Instance(), OwnsHero), c.lines.size());
        EXPECT_EQ(StoredGrids(), c.keptGrids);
        EXPECT_EQ(StoredRelics(), c.keptRelics);
        // The exact count together with the search for each line shows that nothing beyond the
        // listed lines was logged.
        EXPECT_EQ(m_Log.Count(engine::LogLevel::Error), c.lines.size()) << "one line for each value dropped";
        for (const std::string& line : c.lines)
            EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, line)) << line;
    }

    // Without the relic and grid tables (a tool, the fuzz target) only the rules of the save itself hold.
    DataTableUtility::SetComponent(nullptr);
    // Grid 9 and relic 99999 would both be dropped if the tables were there. Without them just the
    // count of -1 breaks a rule and becomes 0, which gives the single line; the relic stays worn
    // because its grid is still in place.
    Put({{1001, {{9, 1, 99999}}}}, {{99999, RelicHeld{-1, true}}});
    EXPECT_EQ(RelicService::KeepRelicsInRule(RelicService::Instance(), OwnsHero), 1u);
    EXPECT_EQ(StoredGrids(), (RelicGrids{{1001, {{9, 1, 99999}}}}));
    EXPECT_EQ(StoredRelics(), (RelicSet{{99999, RelicHeld{0, true}}}));
}

TEST_F(RecordRules, ARelicModuleIsReadWithTheHeroesTheHeroModuleHoldsAndItsDroppedValuesAreNoDamage) {
    NewRoleRecord& heroes = NewRoleService::Instance().Record;
    // The hero record belongs to a service that outlives the test, so it is emptied here and again
    // at the end.
    heroes.RoleInfoDict.Clear();
    heroes.RoleInfoDict[1001] = MakeDB<DBNewRoleInfo>();
    heroes.RoleInfoDict[1004] = nullptr; // a null hero record is no hero
    Put({{1001, {{1, 1, 60101}}}, {1004, {{1, 1, 60401}}}},
        {{60101, RelicHeld{1, true}}, {60401, RelicHeld{1, true}}});
    RelicService::Instance().RelicInfo = MakeDB<DBRelicBoxInfo>();
    // The records go out to the save folder and come back through LoadData, so the rule is tested
    // on the path a real load takes. Without a written file the checks after the load would mean
    // nothing, hence the assertion.
    ASSERT_TRUE(RelicService::Instance().SaveData(false));

    RelicService::Instance().LoadData(std::nullopt);
    EXPECT_EQ(StoredGrids(), (RelicGrids{{1001, {{1, 1, 60101}}}}));
    // Relic 60401 keeps its copy and loses just the worn flag, since the one grid wearing it went
    // with hero 1004.
    EXPECT_EQ(StoredRelics(), (RelicSet{{60101, RelicHeld{1, true}}, {60401, RelicHeld{1, false}}}));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "英雄1004不是玩家拥有的英雄"));
    // A dropped value must not make the load treat the file as damaged, which would show as a copy
    // with this suffix.
    EXPECT_FALSE(std::filesystem::exists(FileOf("Relic").string() + ".bad"));
    heroes.RoleInfoDict.Clear();
}

// KeepChipsInRule works on a record passed in, so the cases need no service. The last part goes
// through LoadData to show that loading applies the same rule.
TEST_F(RecordRules, ChipRecordsAreHeldToTheChipTableOncePerSkillAndChip) {
    struct Case {
        const char* what;
        // The order matters: the first of two equal pairs is the one kept, and the line for a null
        // record names its position.
        std::vector<std::optional<std::pair<int, int>>> chips; // (skill, chip), no value for null
        std::vector<std::pair<int, int>> kept;
        std::vector<std::string> lines;
    };
    // Positions in the messages count from 1: the null in the last case has index 1 and is
    // reported as record 2.
    const Case cases[] = {
        {"chips of the table, once each",
         {{{1001, 100101}}, {{1001, 100102}}},
         {{1001, 100101}, {1001, 100102}},
         {}},
        {"a chip the table lacks",
         {{{1001, 5}}, {{1001, 100101}}},
         {{1001, 100101}},
         {"芯片存档中技能1001的芯片5不在技能芯片表中，该记录已删除"}},
        {"a chip under another skill than its row's",
         {{{1002, 100101}}},
         {},
         {"芯片存档中技能1002的芯片100101在技能芯片表中属于技能1001，该记录已删除"}},
        {"a chip twice keeps the first",
         {{{1001, 100101}}, {{1001, 100102}}, {{1001, 100101}}},
         {{1001, 100101}, {1001, 100102}},
         {"芯片存档中技能1001的芯片100101的记录重复，该记录已删除"}},
        {"a null record",
         {{{1001, 100101}}, std::nullopt},
         {{1001, 100101}},
         {"芯片存档中第2条芯片记录为空，该记录已删除"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DBChipSystemInfo info;
        for (const auto& chip : c.chips) {
            if (!chip) {
                info.ChipInfos.push_back(nullptr);
                continue;
            }
            auto record = MakeDB<DBChipInfo>();
            record->SkillId = chip->first;
            record->ChipId = chip->second;
            record->IsBuy = record->IsEquipment = true;
            info.ChipInfos.push_back(record);
        }
        m_Log.Clear();
        EXPECT_EQ(ChipSystemService::KeepChipsInRule(info), c.lines.size());
        std::vector<std::pair<int, int>> kept;
        // The records are dereferenced unchecked, which relies on the call above having removed
        // the null ones.
        for (const auto& record : info.ChipInfos)
            kept.emplace_back(record->SkillId, record->ChipId);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(m_Log.Count(engine::LogLevel::Error), c.lines.size());
        for (const std::string& line : c.lines)
            EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, line)) << line;
    }

    // Read from the module, the rule holds before the chip manager sees the records.
    WriteModuleText(
        "ChipSystem",
        "{\"chipSystemInfo\":\"{\\\"ChipInfos\\\":["
        "{\\\"SkillId\\\":1001,\\\"ChipId\\\":100101,\\\"IsBuy\\\":true,\\\"IsEquipment\\\":true},"
        "{\\\"SkillId\\\":1001,\\\"ChipId\\\":100101,\\\"IsBuy\\\":true,\\\"IsEquipment\\\":true}"
        "]}\"}");
    // The text just written holds the pair 1001 and 100101 twice, as JSON inside a JSON string,
    // which is why its quotes are escaped twice. One of the two must be left after the load.
    ChipSystemService::Instance().LoadData(std::nullopt);
    ASSERT_NE(ChipSystemService::Instance().chipSystemInfo, nullptr);
    EXPECT_EQ(ChipSystemService::Instance().chipSystemInfo->ChipInfos.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(FileOf("ChipSystem").string() + ".bad"));
}

} // namespace
} // namespace game
