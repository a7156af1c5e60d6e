// The shipped battle rows hold together: chapter 1001's stages name battle, difficulty and chest rows
// that exist, and every monster, skill, drop library, air drop and battle item they lead to is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/TableCompiler.h"
#include "game/data/battle/BattleDataRows.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "support/TestPaths.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace dtu = DataTableUtility;

// Compiles the text tables from the source content in memory and loads them into one component, so
// the tests check the data itself through the same lookups the game code calls. Lookups that miss
// throw, which is why the checks are mostly EXPECT_NO_THROW.
class ShippedBattleRows : public ::testing::Test {
protected:
    // The local registry serves to list the battle row names. Buff is appended by hand because the
    // residue and skill checks look buffs up. A fatal failure in here makes gtest skip the test
    // body, so the tests never run on half-loaded tables.
    void SetUp() override {
        DataRowRegistry battle;
        RegisterBattleDataRows(battle);
        std::vector<std::string> names = battle.RowNames();
        names.push_back("Buff");
        for (const std::string& name : names) {
            std::ifstream in(fs::path(test_paths::SourceContent()) / TableCompiler::DataTablesFolder /
                                 (name + ".txt"),
                             std::ios::binary);
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::vector<uint8_t> bytes = TableCompiler::Compile(name, text, name + ".txt");
            // The table is created inside m_Tables first and filled afterwards. ParseBinary
            // returns its error as text, so a bad table fails with its cause and its name printed.
            fw::DataTableBase* table = TableCompiler::RowClassOf(name).createTable(m_Tables, "");
            ASSERT_EQ(DataTableExtension::ParseBinary(*table, name, bytes), "") << name;
        }
        dtu::SetComponent(&m_Tables);
    }
    // The lookups would otherwise keep a pointer to m_Tables after the fixture is destroyed.
    void TearDown() override { dtu::SetComponent(nullptr); }

    // The lookup runs twice because the macro cannot hand its result on: once to prove that it
    // does not throw, once for the reference. ASSERT leaves just this helper, so the caller goes
    // on with its next monster.
    static void ExpectMonster(int id) {
        ASSERT_NO_THROW(dtu::GetDRMonsterBase(id)) << "monster " << id;
        const DRMonsterBase& monster = dtu::GetDRMonsterBase(id);
        // A 0 marks an empty skill slot and is passed over.
        for (int skill : monster.Skill()) {
            if (skill != 0) {
                EXPECT_NO_THROW(dtu::GetDRMonsterSkill(skill)) << "monster " << id;
            }
        }
        // Each reward is a pair led by the drop library id; the size is asserted before drop[0] is
        // read.
        for (const ListInt& drop : monster.DropReward()) {
            ASSERT_EQ(drop.size(), 2u) << "monster " << id;
            EXPECT_NO_THROW(dtu::GetDRDropLib(drop[0])) << "monster " << id;
        }
    }
    // The nesting is wave, then library, then pair, and pair[0] is the monster id. A malformed
    // pair ends the check of this one field, while the caller continues with the battle's other
    // fields.
    static void ExpectLibraries(const ListListListInt& waves, int battleId) {
        for (const ListListInt& library : waves) {
            for (const ListInt& pair : library) {
                ASSERT_EQ(pair.size(), 2u) << "battle " << battleId;
                ExpectMonster(pair[0]);
            }
        }
    }

    fw::DataTableComponent m_Tables;
};

TEST_F(ShippedBattleRows, CampaignStagesLeadOnlyToRowsThatExist) {
    const auto* chapters = m_Tables.GetDataTable<DRChapterBase>();
    ASSERT_NE(chapters->Row(1001), nullptr);
    EXPECT_EQ(chapters->Row(1001)->Chapter(), 1);
    const auto* stages = m_Tables.GetDataTable<DRChapterStage>();
    ASSERT_NE(stages->Row(1011), nullptr);
    EXPECT_EQ(stages->Row(1011)->SceneConfigId(), 1011);
    EXPECT_EQ(stages->Row(1011)->StageNumber(), 1);
    EXPECT_EQ(stages->Row(1011)->StageDifficulty(), 1);

    for (const DRChapterStage* stage : stages->Rows()) {
        // Adds the stage id to failures raised within this loop pass, including those from
        // ExpectMonster and ExpectLibraries, which do not know the stage.
        SCOPED_TRACE("stage " + std::to_string(stage->Id()));
        // Stages refer to a chapter by its Chapter number and not by row id: the row 1001 checked
        // above has Chapter 1.
        EXPECT_NE(chapters->FindRows([&](const DRChapterBase& c) { return c.Chapter() == stage->Chapter(); })
                      .size(),
                  0u);
        // The difficulty row shares the id of the stage itself, whereas chest and battle are named
        // by fields of their own. The chest lookup answers null on a miss, hence the different
        // check.
        EXPECT_NO_THROW(dtu::GetDRStageDifficulty(stage->Id()));
        EXPECT_NE(dtu::GetChestsById(stage->BattleChestId()), nullptr);
        for (int monster : stage->MonsterInfo())
            ExpectMonster(monster);
        ASSERT_NO_THROW(dtu::GetDRBattleBase(stage->BattleId()));
        const DRBattleBase& battle = dtu::GetDRBattleBase(stage->BattleId());
        // Times and waves are parallel lists, so a length mismatch would leave a wave without a
        // time or a time without a wave.
        ASSERT_EQ(battle.RefreshTimeNode().size(), battle.NaturalRefresh().size());
        ExpectLibraries(battle.NaturalRefreshLibNormal(), battle.Id());
        ExpectLibraries(battle.NaturalRefreshLibElite(), battle.Id());
        ExpectLibraries(battle.TriggerRefreshLib(), battle.Id());
        // Zero or less means that the battle has no boss; otherwise the monster must exist and be
        // of type 4.
        if (battle.NaturalRefreshLibBoss() > 0) {
            ExpectMonster(battle.NaturalRefreshLibBoss());
            EXPECT_EQ(dtu::GetDRMonsterBase(battle.NaturalRefreshLibBoss()).MonsterType(), 4);
        }
        // Index 3 of a wave holds the air drop strategy id, with zero or less for none. The size
        // is asserted first so that wave[3] can be read.
        for (const ListInt& wave : battle.NaturalRefresh()) {
            ASSERT_GE(wave.size(), 6u);
            if (wave[3] <= 0) continue;
            const DRAirDropStrategy& airDrop = dtu::GetDRAirDropStrategy(wave[3]);
            EXPECT_EQ(airDrop.IntervalTime().size(), airDrop.AirDropRefreshLib().size());
            EXPECT_EQ(airDrop.DropDistance().size(), 2u);
            // Each refresh box needs its own interval, as the size check above demands. at(0)
            // throws on an empty pair, which then counts as a failure here instead of reading past
            // the end.
            for (const ListListInt& box : airDrop.AirDropRefreshLib()) {
                for (const ListInt& pair : box)
                    EXPECT_NO_THROW(dtu::GetDRAirDropBase(pair.at(0)));
            }
        }
        for (const ListListInt& drop : battle.BattleItemRefresh()) {
            ASSERT_GE(drop.size(), 2u);
            // Entry 0 is not an item pair, so the walk starts at 1; the size check above
            // guarantees at least one item to look up.
            for (size_t i = 1; i < drop.size(); ++i)
                EXPECT_NO_THROW(dtu::GetDRBattleItem(drop[i].at(0)));
        }
    }
}

TEST_F(ShippedBattleRows, PickupsChestsAndResiduesNameExistingRows) {
    // The purchase price is picked by position, so there must be exactly as many prices as
    // purchases per day.
    EXPECT_EQ(dtu::GetDrBattleEnergy().Diamondconsumption().size(),
              static_cast<size_t>(dtu::GetDrBattleEnergy().Diamondconsumptiontimes()));
    // A LoseType row is one threshold followed by three weights, one for each of the three reward
    // counts, which gives the sizes 4 and 3.
    for (const DRBattleChest* chest : dtu::GetAllChestsData()) {
        EXPECT_EQ(chest->BattleChestNum().size(), 3u);
        for (const ListInt& row : chest->LoseType())
            EXPECT_EQ(row.size(), 4u);
        // The weight at position k stands for battle item k + 1, so a row must exist for each
        // position, even one whose weight is 0.
        for (size_t k = 0; k < chest->BattleItemWeight().size(); ++k) {
            EXPECT_NO_THROW(dtu::GetDRBattleItem(static_cast<int>(k) + 1));
        }
    }
    for (const DRBattleItem* item : dtu::Rows<DRBattleItem>()) {
        for (const ListInt& pair : item->DropMonster())
            EXPECT_NO_THROW(dtu::GetDRMonsterBase(pair.at(0)));
    }
    for (const DRResidue* residue : dtu::Rows<DRResidue>()) {
        for (int buff : residue->BuffList()) {
            // Residues use 0 for an unused buff slot. The skill loop below has no such test, so
            // there a 0 in SkillBuff is looked up like any other id.
            if (buff != 0) {
                EXPECT_NO_THROW(dtu::GetDRBuff(buff)) << "residue " << residue->Id();
            }
        }
    }
    for (int id : {1004, 2004, 2005, 2006, 2009, 2010, 4001})
        EXPECT_NO_THROW(dtu::GetDRResidue(id));
    for (const DRMonsterSkill* skill : dtu::Rows<DRMonsterSkill>()) {
        // The two values are the nearest and farthest release distance; a skill with fewer can
        // never be chosen.
        EXPECT_EQ(skill->ReleaseDis().size(), 2u) << "skill " << skill->Id();
        for (int buff : skill->SkillBuff())
            EXPECT_NO_THROW(dtu::GetDRBuff(buff)) << "skill " << skill->Id();
    }
    EXPECT_EQ(dtu::GetAllExpData().size(), 10u);
}

} // namespace
} // namespace game
