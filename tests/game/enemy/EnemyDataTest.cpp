// An enemy's data from its monster row: the stage difficulty scales its attributes, a wave's factor
// scales its health alone, its skill rows come from the row's non-zero ids, and the battle's random
// events reach the monsters made after their draw.
#include <gtest/gtest.h>

#include "game/enemy/EnemyData.h"
#include "game/entity/BattleRandEvent.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;

constexpr int kDoubleHp = 9901; // a difficulty that doubles the monsters' health
constexpr int kNoSkills = 19901;

TEST(EnemyDataTest, TheDifficultyScalesTheGivenHealthAndAWaveFactorScalesOnlyTheHealth) {
    BattleHarness h;
    h.tables.Add<DRStageDifficulty>(kDoubleHp, {{"HpAdd", "2"}, {"AttackAdd", "1"}, {"MoveSpeedAdd", "1"}});
    h.nodes->SetData(Constant::ProcedureData::CurrentBattleStageId, fw::Variable(kDoubleHp));
    EnemyData half(10010, 500, 250);
    EXPECT_EQ(half.MaxHp(), 1000);
    EXPECT_EQ(half.Hp(), 500);

    h.tables.Add<DRMonsterBase>(kNoSkills, {{"ClassName", "NormalEnemy"},
                                            {"AssetName", "Normal_03"},
                                            {"MonsterType", "1"},
                                            {"Hp", "50"},
                                            {"Attack", "7"},
                                            {"Skill", "0,0"}});
    EnemyData wave(kNoSkills);
    const float attack = wave.Attributes().GetAttack();
    wave.DifficultRota(1.5f);
    EXPECT_EQ(wave.MaxHp(), 150) << "50 doubled by the difficulty, then 1.5 times";
    EXPECT_EQ(wave.Attributes().GetAttack(), attack);
    EXPECT_EQ(attack, 7.f);
    EXPECT_TRUE(wave.SkillDatas().empty()) << "a skill list of zeros gives no skill";
    EXPECT_EQ(wave.BatchNum, -1);
    EXPECT_EQ(wave.InjuryFreeNum, 0);
}

TEST(EnemyDataTest, AMonsterWithoutItsStageOrItsRowIsNotMade) {
    BattleHarness h;
    EXPECT_THROW(EnemyData(424242), std::exception);
    h.nodes->SetData(Constant::ProcedureData::CurrentBattleStageId, fw::Variable(777777));
    EXPECT_THROW(EnemyData(10010), std::exception) << "a stage without its difficulty row";
}

TEST(EnemyDataTest, ALockedRandomEventDrawsNothingAndOpensNoDialogue) {
    BattleHarness h;
    h.StartBattle();
    BattleRandEvent* events = BattleManager::Instance().GetBattleRandEvent();
    ASSERT_NE(events, nullptr);
    events->InitRandEvent(true);
    std::vector<std::string> talks;
    std::string title, role;
    EXPECT_FALSE(events->OpenTalkUI(talks, title, role));
    EXPECT_EQ(events->GetRandEventData(1005), nullptr);
    EnemyData data(10010);
    EXPECT_EQ(data.InjuryFreeNum, 0);
}

} // namespace
} // namespace game
