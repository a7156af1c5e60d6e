// The road-of-trial battle's enemies: the layer's first group beside its first wave, a library without a
// sound row, the reset between layers and the boss's entrance.
#include <gtest/gtest.h>

#include "game/core/GameEventFire.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "support/ModeWavesRig.h"

namespace game {
namespace {

// Starts a battle on layer 1 with hand-made libraries. A test then either calls Layer to run a
// whole layer, or sets LibId and Strategy on the mode and calls UpdateCurEnemyLib to try the
// lookup alone.
struct TrialRig : wavestest::WaveRig {
    TrialRig() {
        // The layer lists two strategies, so index 0 is strategy 7, index 1 is strategy 8 and
        // index 2 is already out of range.
        h.tables.Add<DRBattleBaseRoadOfTrial>(1, {{"PushTowermonstergroup", "7,8"}});
        h.tables.Add<DRRoadOfTrialStrategy>(7);
        h.tables.Add<DRRoadOfTrialStrategy>(8);
        // Row 0: 5 normal enemies and 3 elites; wave 1: one enemy of its own every 2 seconds.
        h.tables.Add<DRRoadOfTrialEnemyLib>(9, {{"NaturalRefresh", "[5,3,0,0,0,0,0][2,0,4,0,0,0,0]"},
                                                {"NaturalRefreshLibNormal", "[10010,100]*[10020,100]"},
                                                {"NaturalRefreshLibElite", "[10030,100]*[10030,100]"}});
        // An empty first group and a wave of one normal enemy: a single kill brings the target of
        // this library to 0.
        h.tables.Add<DRRoadOfTrialEnemyLib>(10, {{"NaturalRefresh", "[0,0,0,0,0,0,0][1,0,0,0,0,0,0]"},
                                                 {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]"},
                                                 {"NaturalRefreshLibElite", "[10030,100]*[10030,100]"}});
        // Both rows have six numbers instead of seven, which is what the test of the malformed
        // library needs.
        h.tables.Add<DRRoadOfTrialEnemyLib>(11, {{"NaturalRefresh", "[1,0,0,0,0,0][2,1,0,0,0,0]"}});
        // Wave 1 on the one born point beyond the long distance, then asking for two such points.
        for (int k = 1; k <= 2; ++k)
            h.tables.Add<DRRoadOfTrialEnemyLib>(
                11 + k, {{"NaturalRefresh", "[0,0,0,0,0,0,0][2,0,0,0,0,0," + std::to_string(k) + "]"},
                         {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]"},
                         {"NaturalRefreshLibElite", "[10030,100]*[10030,100]"}});
        // One point far out at z 100 and one close at z 5, so the z of an enemy tells which point
        // it was given.
        Group("Group1", {{0, 0, 100}, {0, 0, 5}});
        const DRBattleBaseRoadOfTrial* layer = h.tables.Empty<DRBattleBaseRoadOfTrial>()->Row(1);
        // A chapter battle by its mode value: the enemies take the difficulty of the harness's stage, as a
        // road-of-trial battle would take its layer's.
        Start(BattleModeEnum::CHAPTER, [layer](wavestest::WaveMode& mode) {
            // The layer and the library id are set before the manager is built on this mode.
            mode.Layer = layer;
            mode.LibId = 9;
            return std::make_unique<BattleEnemyManagerRoadOfTrial>(&mode);
        });
    }
    BattleEnemyManagerRoadOfTrial& Trial() { return Enemies<BattleEnemyManagerRoadOfTrial>(); }
    // The layer choice and the battle phase's start.
    void Layer(int libId) {
        mode->LibId = libId;
        Trial().UpdateCurEnemyLib();
        Trial().InitConfigBornPoint(
            wavestest::ModeSceneConfig<RoadOfTrialModeSceneConfigInfo>("RoadOfTrial").baseInfo.bornInfoList);
        Trial().SetTargetEnemyNumber(BattleEnemyManagerRoadOfTrial::TargetOf(*Trial().CurrentEnemyLib()));
        Trial().CreateFirstGroupEnemy();
        Trial().StartCreateEnemyByFightTime();
    }
    // Pairs the monster id of each shown enemy with the time it was shown. The index runs over
    // shown and shownAt together, and an entry whose enemy is gone is skipped in both.
    std::vector<std::pair<int, float>> ShownMonsters() const {
        std::vector<std::pair<int, float>> out;
        for (size_t i = 0; i < shown.size(); ++i)
            if (Enemy* enemy = shown[i].Get())
                out.emplace_back(enemy->GetEnemyData()->MonsterId(), shownAt[i]);
        return out;
    }
};

TEST(RoadOfTrialEnemiesTest,
     TheFirstGroupMakesItsElitesThenItsNormalEnemiesAFifthOfATenthApartWhileWaveOneRuns) {
    TrialRig rig;
    rig.Layer(9);
    // Eight enemies at 0.05 s apart need 0.35 s, so one second covers the whole first group but
    // ends before wave 1, with its interval of 2 s, brings a second enemy.
    rig.Seconds(1.f);
    std::vector<int> firstGroup;
    std::vector<float> at;
    int waveOne = 0;
    for (const auto& [monster, when] : rig.ShownMonsters()) {
        // Only the library of wave 1 holds monster 10020, so the id is enough to tell its enemy
        // from the first group's.
        if (monster == 10020) {
            ++waveOne;
            continue;
        }
        firstGroup.push_back(monster);
        at.push_back(when);
    }
    EXPECT_EQ(firstGroup, (std::vector<int>{10030, 10030, 10030, 10010, 10010, 10010, 10010, 10010}));
    // Enemies appear on frame boundaries, so a gap may be off by up to one frame of 1/60 s. The
    // extra 0.001 covers float rounding.
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 0.05f, 1.f / 60.f + 1e-3f) << i;
    EXPECT_EQ(waveOne, 1) << "wave 1 began with the first group";
    EXPECT_EQ(rig.Trial().FightTime(), 1);
}

TEST(RoadOfTrialEnemiesTest, ALibraryOfRowsWithoutSevenNumbersGivesATargetOfNoneAndNamesItsId) {
    TrialRig rig;
    rig.mode->LibId = 11;
    rig.Trial().UpdateCurEnemyLib();
    // The malformed rows do ask for enemies, yet the target is 0: such a library adds nothing to
    // the count, not even the rows' first numbers.
    EXPECT_EQ(BattleEnemyManagerRoadOfTrial::TargetOf(*rig.Trial().CurrentEnemyLib()), 0);
    EXPECT_TRUE(
        rig.h.log.Contains(engine::LogLevel::Error, "战斗配置id=11数据有问题,每波怪物配置参数必须是7个！"));
}

TEST(RoadOfTrialEnemiesTest, AStrategyIndexBeyondTheLayersListOrAMissingLibraryLoadsNoLibrary) {
    struct Case {
        int strategy;
        int lib;
        const char* error;
    };
    // The first case has a valid library but a strategy index one past the end of the list of two.
    // The second keeps index 0 and asks for a library id that the table lacks.
    for (const Case& c : {Case{2, 9, "试炼之路第1层的怪物策略列表没有第2项！"},
                          Case{0, 99, "试炼之路怪物配置表.xlsx 中没找到id=99的数据！请检查！"}}) {
        // A new rig for each case keeps the log of one from satisfying the check of the other.
        TrialRig rig;
        rig.mode->Strategy = c.strategy;
        rig.mode->LibId = c.lib;
        rig.Trial().UpdateCurEnemyLib();
        EXPECT_EQ(rig.Trial().CurrentEnemyLib(), nullptr) << c.error;
        EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, c.error));
    }
}

TEST(RoadOfTrialEnemiesTest,
     AWaveAskingForMoreBornPointsBeyondTheLongDistanceThanTheSceneHasIsPlacedAutomatically) {
    // Library 12 asks for one point beyond the long distance and gets it, so both enemies stand at
    // z 100. Library 13 asks for two where the scene has one, and the fallback puts both at z 5.
    for (const auto& [lib, z] : {std::pair{12, 100.f}, std::pair{13, 5.f}}) {
        SCOPED_TRACE(lib);
        TrialRig rig;
        // With the short distance at 0 and the long one at 30, the point at z 5 lies between them
        // and the point at z 100 lies beyond. The values are set before Layer, which begins
        // placing enemies.
        rig.Config().BATTLE_AUTO_CREATE_DISTANCE_LONG = 30;
        rig.Config().BATTLE_AUTO_CREATE_DISTANCE_SHORT = 0;
        rig.Config().BATTLE_AUTO_CREATE_PERCENT_BETWEEN_DISTANCE = 100;
        rig.Layer(lib);
        rig.Frames(3);
        ASSERT_EQ(rig.Shown().size(), 2u);
        for (Enemy* enemy : rig.Shown())
            EXPECT_EQ(enemy->GetEnemyData()->Position.z, z);
    }
}

TEST(RoadOfTrialEnemiesTest, AfterTheResetTheNextLibraryStartsAgainFromRowOneAndTheKillsAddUp) {
    TrialRig rig;
    // The target falls to 0 at the end of the first layer, and the battle has to go on into the
    // second.
    rig.mode->FinishBelowOne = false;
    rig.Layer(10);
    rig.Frames(3);
    rig.Kill(1);
    EXPECT_EQ(rig.mode->Announced.back(), 0);
    // The reset drops the born points and the wave position but keeps the wave records and the
    // kill counts, as the checks after the second layer show.
    rig.Trial().RestData();
    EXPECT_TRUE(rig.Trial().BornPointNames().empty());
    rig.Layer(10);
    EXPECT_EQ(rig.Trial().FightTime(), 1);
    // One record from each layer. The second again says wave 1, so the numbering restarted while
    // the list went on.
    ASSERT_EQ(rig.Trial().WaveRecords().size(), 2u);
    EXPECT_EQ(rig.Trial().WaveRecords()[1].wave, 1);
    rig.Frames(3);
    rig.Kill(1);
    // Find gives a pointer that is null when no kill of that type was counted, hence the fallback
    // to 0. The 2 is one kill from each layer.
    EXPECT_EQ(rig.Trial().KillCounts().Find(EnemyType::NORMAL)
                  ? *rig.Trial().KillCounts().Find(EnemyType::NORMAL)
                  : 0,
              2);
}

// The battle was started as CHAPTER, yet the answer carries ROADOFTRIAL: the value comes from the
// enemy manager and not from the mode it runs in.
TEST(RoadOfTrialEnemiesTest, OnlyAnEntranceRequestIsAnsweredWithTheModesEntrance) {
    TrialRig rig;
    std::vector<BattleModeEnum> answers;
    rig.Listen(BattleBossShowResponseEventArgs::EventId(), [&](void*, const fw::GameEventArgs& e) {
        const auto& response = static_cast<const BattleBossShowResponseEventArgs&>(e);
        EXPECT_EQ(response.ExhibitType, BossExhibitEnum::ENTER);
        answers.push_back(response.BattleModeEnum);
    });
    // The request of the other kind goes first and gets two frames, so a wrong answer to it would
    // already be in the list when it is checked for being empty.
    FireGameEvent(nullptr, BattleBossShowRequestEventArgs::Create(BossExhibitEnum::CHANGESTATE, {}));
    rig.Frames(2);
    EXPECT_TRUE(answers.empty());
    FireGameEvent(nullptr, BattleBossShowRequestEventArgs::Create(BossExhibitEnum::ENTER, {}));
    rig.Frames(2);
    EXPECT_EQ(answers, (std::vector<BattleModeEnum>{BattleModeEnum::ROADOFTRIAL}));
}

} // namespace
} // namespace game
