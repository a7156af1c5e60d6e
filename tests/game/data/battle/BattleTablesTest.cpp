// The battle tables' row layouts: binary rows written by hand in the documented column order, the
// comment cells of the text forms, the numbered MoveSpeed group, and every battle table's shipped file
// compiling, loading and dumping.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BinaryWriter.h"
#include "game/data/DataTableException.h"
#include "game/data/TableCompiler.h"
#include "game/data/battle/BattleDataRows.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRBattleChest.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "support/TestPaths.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Offset 0 and the full size hand the row its entire buffer. The result is returned untouched, so
// a caller can assert success or failure and print LastParseError() itself.
template <class T> bool ParseBytes(T& row, const std::vector<uint8_t>& bytes) {
    return row.ParseDataRow(std::span<const uint8_t>(bytes), 0, static_cast<int>(bytes.size()), nullptr);
}

// Writes a list as its count followed by its values, all 7-bit encoded: {5002, 100} goes out as 2,
// 5002, 100.
void WriteInts(engine::BinaryWriter& w, std::initializer_list<int> values) {
    w.Write7BitEncodedInt(static_cast<int>(values.size()));
    for (int v : values)
        w.Write7BitEncodedInt(v);
}

TEST(BattleTables, MonsterRowReadsInColumnOrderAndGroupsItsRunningSpeed) {
    // Nothing written here names a column, so a value's place alone decides which field it lands
    // in. A write added, dropped or moved shifts all those after it.
    engine::BinaryWriter w;
    w.Write7BitEncodedInt(10040);
    w.WriteString("BossEnemy");
    w.WriteString("Boss_01");
    w.Write7BitEncodedInt(2);    // BehaviorType
    w.Write7BitEncodedInt(4);    // MonsterType
    w.WriteBoolean(true);        // IsShowTimeLine
    w.WriteBoolean(false);       // IsCanKnockDown
    w.WriteSingle(2.f);          // ShapeFactor
    w.Write7BitEncodedInt(60);   // Attack
    w.WriteSingle(2.5f);         // AttackSpeed
    w.Write7BitEncodedInt(5000); // Hp
    for (int v : {10, 0, 5, 150, 10})
        w.Write7BitEncodedInt(v); // Defense .. CritResist
    w.WriteSingle(1.6f);          // MoveSpeed
    // Differs from MoveSpeed on purpose, so the group checks below show which of the two columns
    // was read.
    w.WriteSingle(2.8f);          // MoveSpeed1
    for (float v : {20.f, 3.f, 3.5f})
        w.WriteSingle(v);     // SensingRange, AttackDistance, DamageDistance
    WriteInts(w, {0, 40011}); // Skill
    // A list of lists carries an outer count and then each inner list with its own count, here 1,
    // 2, 5002, 100.
    w.Write7BitEncodedInt(1); // DropReward: one entry
    WriteInts(w, {5002, 100});
    w.WriteSingle(3.f);   // BodyHight
    w.WriteSingle(3.2f);  // HeadHight
    w.WriteBoolean(true); // IsRun

    DRMonsterBase row;
    ASSERT_TRUE(ParseBytes(row, w.Bytes())) << row.LastParseError();
    EXPECT_EQ(row.Id(), 10040);
    EXPECT_EQ(row.AssetName(), "Boss_01");
    EXPECT_EQ(row.MonsterType(), 4);
    EXPECT_EQ(row.Hp(), 5000);
    EXPECT_EQ(row.CritResist(), 10);
    EXPECT_FLOAT_EQ(row.MoveSpeed(), 1.6f);
    EXPECT_FLOAT_EQ(row.MoveSpeed1(), 2.8f);
    EXPECT_EQ(row.Skill(), (ListInt{0, 40011}));
    EXPECT_EQ(row.DropReward(), (ListListInt{{5002, 100}}));
    EXPECT_TRUE(row.IsRun());

    // The group holds only the numbered column, hence a count of 1 beside a plain MoveSpeed.
    // GetMoveSpeed takes the number from the column name, GetMoveSpeedAt a zero-based position, so
    // key 1 and index 0 both reach 2.8.
    EXPECT_EQ(row.MoveSpeedCount(), 1);
    EXPECT_FLOAT_EQ(row.GetMoveSpeed(1), 2.8f);
    EXPECT_FLOAT_EQ(row.GetMoveSpeedAt(0), 2.8f);
    try {
        row.GetMoveSpeed(2);
        // Reached only when nothing was thrown; without it a lookup that quietly returned a value
        // would pass.
        ADD_FAILURE() << "no error for key 2";
    } catch (const DataTableException& e) {
        EXPECT_STREQ(e.what(), "GetMoveSpeed with invalid id '2'.");
    }
    try {
        // With one entry the valid index is 0, so 1 is the first past the end, although 1 is a
        // valid key.
        row.GetMoveSpeedAt(1);
        ADD_FAILURE() << "no error for index 1";
    } catch (const DataTableException& e) {
        EXPECT_STREQ(e.what(), "GetMoveSpeedAt with invalid index '1'.");
    }

    // A row cut before its last column fails instead of reading past its bytes.
    std::vector<uint8_t> cut = w.Bytes();
    // IsRun was written last, so dropping the final byte damages that column alone and leaves the
    // earlier ones intact.
    cut.pop_back();
    DRMonsterBase broken;
    EXPECT_FALSE(ParseBytes(broken, cut));
}

TEST(BattleTables, TextFormsSkipTheirOwnNumberOfCommentCells) {
    // Chest rules carry two comment cells, road-of-trial strategies none, the others one.
    DRBattleChest chest;
    // The leading tab leaves the first cell empty and the Id comes second. Skipping just one
    // comment cell would put 说明 where SelectWeight expects 40,30,30.
    ASSERT_TRUE(chest.ParseDataRow(
        "\t1\t宝箱\t说明\t40,30,30\t1,3,5\t[0,80,15,5][2,50,35,15]\t100,50\t0,5,0\t\t", nullptr))
        << chest.LastParseError();
    EXPECT_EQ(chest.SelectWeight(), (ListInt{40, 30, 30}));
    // Each bracket pair in the cell becomes one inner list, in the order written.
    EXPECT_EQ(chest.LoseType(), (ListListInt{{0, 80, 15, 5}, {2, 50, 35, 15}}));
    EXPECT_EQ(chest.BattleItemWeight(), (ListInt{0, 5, 0}));

    DRRoadOfTrialStrategy strategy;
    ASSERT_TRUE(strategy.ParseDataRow("\t7\t1\t[701,50][702,50]\t30\t1200", nullptr))
        << strategy.LastParseError();
    // The cell right after Id 7 is already data; skipping one here would lose the 1 and shift the
    // later columns.
    EXPECT_EQ(strategy.Monsterdifficulty(), 1);
    EXPECT_EQ(strategy.MonsterConfiguration(), (ListListInt{{701, 50}, {702, 50}}));
    EXPECT_EQ(strategy.CombatPower(), 1200);

    DRBattleBaseRoadOfTrial layer;
    ASSERT_TRUE(layer.ParseDataRow(
        "\t3\t第三层\t1\t3\t7,8\t0\t0,20,-1\t50\t1011\t501\t0\t\tTop,true,false,1,2\t0\t1.5\t1011\tTrue",
        nullptr))
        << layer.LastParseError();
    EXPECT_EQ(layer.PushTowermonstergroup(), (ListInt{7, 8}));
    EXPECT_EQ(layer.Talentrefresh(), (ListInt{0, 20, -1}));
    // The cell is split at its commas and stays text, so "true" is kept as a word here, while the
    // row's last cell, True, is read as a bool.
    EXPECT_EQ(layer.SceneConfig(), (ListString{"Top", "true", "false", "1", "2"}));
    EXPECT_FLOAT_EQ(layer.CombatPowerAdd(), 1.5f);
    EXPECT_TRUE(layer.IsRecommendSkill());
}

// A file that cannot be opened gives an empty string, not an error, so the caller has to check for
// that. Binary mode keeps the line ends as they are on disk.
std::string ReadTableFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BattleTables, EveryBattleTableCompilesLoadsAndDumpsItsShippedRows) {
    DataRowRegistry battle;
    RegisterBattleDataRows(battle);
    // Pins the number of registered tables, so registering or removing one means changing this
    // count. It also keeps the loop from passing over an empty registry.
    ASSERT_EQ(battle.Entries().size(), 35u);
    for (const auto& entry : battle.Entries()) {
        const std::string name = entry->rowName;
        const std::string text = ReadTableFile(fs::path(test_paths::SourceContent()) /
                                               TableCompiler::DataTablesFolder / (name + ".txt"));
        ASSERT_FALSE(text.empty()) << name;
        size_t rows = 0;
        // Counts the lines that are neither empty nor start with '#'. The text "#a\n\t1\n\n\t2"
        // gives 2.
        for (size_t pos = 0; pos < text.size();) {
            // A last line without a newline makes find return npos. Capping it at the size ends
            // the loop; otherwise npos + 1 would wrap to 0 and start the count again.
            const size_t end = std::min(text.find('\n', pos), text.size());
            if (end > pos && text[pos] != '#') ++rows;
            pos = end + 1;
        }
        std::vector<uint8_t> bytes;
        ASSERT_NO_THROW(bytes = TableCompiler::Compile(name, text, name + ".txt")) << name;
        nlohmann::ordered_json dump;
        ASSERT_NO_THROW(dump = TableCompiler::Dump(name, bytes, name + ".bytes")) << name;
        // One dumped element is expected per counted line, so a row lost or doubled between
        // compiling and dumping shows up here.
        EXPECT_EQ(dump.size(), rows) << name;
        // A row holding only its Id is too short for every battle table.
        engine::BinaryWriter idOnly;
        idOnly.Write7BitEncodedInt(1);
        auto row = entry->makeRow();
        EXPECT_FALSE(row->ParseDataRow(std::span<const uint8_t>(idOnly.Bytes()), 0,
                                       static_cast<int>(idOnly.Bytes().size()), nullptr))
            << name;
    }
}

} // namespace
} // namespace game
