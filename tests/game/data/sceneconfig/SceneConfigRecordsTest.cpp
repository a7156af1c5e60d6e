/*
 * Checks the plain scene-configuration records without building a world: their defaults, what a
 * copy shares with its source, a pooled trigger request, and the function that applies a row of
 * texts to a look. The Road of Trial tests share a fixture whose preset lists are indexed by the
 * last two columns of a row. A row is either applied whole or refused with SceneConfigError,
 * leaving the record as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"
#include "game/data/sceneconfig/RoadOfTrialSceneConfig.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/data/sceneconfig/SceneConfigError.h"

namespace game {
namespace {

void ExpectDefaultLook(const WeatherInfo& look) {
    EXPECT_EQ(look.artType, SceneStyle::Daytime);
    EXPECT_EQ(look.weatherLevel, WEATHERLEVEL::小雨);
    // The number is checked beside the name, so renumbering the enumeration fails here even while
    // the default still reads 小雨.
    EXPECT_EQ(static_cast<int>(look.weatherLevel), 1);
    EXPECT_FALSE(look.openWeather);
    EXPECT_FALSE(look.isOpenThunder);
    EXPECT_FALSE(look.HasPreset());
}

TEST(SceneConfigRecords, ANewCommonRecordHasTheStageDefaultsAndEmptyListsEverywhere) {
    const SaveBaseConfigInfo info;
    EXPECT_EQ(info.SceneConfigId, 0);
    EXPECT_EQ(info.cameraPosType, CameraPosType::BACK);
    EXPECT_EQ(info.stageTriggerNum, 2);
    EXPECT_FALSE(info.isBossWar);
    EXPECT_TRUE(info.sceneName.empty());
    EXPECT_TRUE(info.guidPointName.empty());
    // The record holds three separate looks: one for the stage, one for the boss war and one for
    // the boss's change of state. Each has to start from the same defaults.
    ExpectDefaultLook(info.weatherInfo);
    ExpectDefaultLook(info.bossWarInfo.weatherInfo);
    ExpectDefaultLook(info.bossWarInfo.bossChangeStateInfo.weatherInfo);
    for (const auto* list :
         {&info.playerBornPosNameList, &info.triggerNameList, &info.modeNameList, &info.airDropPointNameList,
          &info.bossWarInfo.bossBornPosNameList, &info.bossWarInfo.transferPosNameList,
          &info.bossWarInfo.closeIntersectionNameList,
          &info.bossWarInfo.bossChangeStateInfo.effectObjNameList})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(info.bornInfoList.empty());
}

TEST(SceneConfigRecords, ASpawnGroupHasNoDefaultsWhileATriggerEntryStandsOutAndWalks) {
    // A saved spawn group whose birth style was never set holds 0, which names no style.
    const SaveMonsterBornInfo group;
    EXPECT_EQ(static_cast<int>(group.bornType), 0);
    EXPECT_EQ(static_cast<int>(group.rallyType), 0);

    const MonsterBornRelatedInfo entry;
    EXPECT_EQ(entry.bornType, EnemyBronType::STANDOUT);
    EXPECT_EQ(entry.rallyType, EnemyRallyType::WALK);
    EXPECT_EQ(entry.clusterType, ClusterType::NONE);
    EXPECT_EQ(entry.SeekDistance, 0.f);
    EXPECT_EQ(entry.clusterPoint.x + entry.clusterPoint.y + entry.clusterPoint.z, 0.f);
}

TEST(SceneConfigRecords, ARefreshCircleWithoutAnEntryGivesTheEmptySpawnGroup) {
    SaveGuardModeBaseInfo guard;
    // The numbers 1 and 3 leave a gap, so the lookup has to go by circle number: counting
    // positions from one would give GroupC for circle 2 instead of the empty name.
    guard.MonsterRefreshCircleInfoList = {{1, "GroupA"}, {3, "GroupC"}};
    EXPECT_EQ(guard.BornGroupNameOf(3), "GroupC");
    EXPECT_EQ(guard.BornGroupNameOf(2), "");
}

TEST(SceneConfigRecords, ACopiedConfigurationOwnsItsListsButSharesItsPresets) {
    ChapterModeSceneConfigInfo original;
    original.baseInfo.commonInfo.bornInfoList.push_back(
        {"Group1", EnemyBronType::CLIMBOUT, "", EnemyRallyType::RUN});
    original.baseInfo.commonInfo.weatherInfo.styleScene = std::make_shared<const IStyleScene>("Style.asset");
    // Copying the record copies its lists by value, but a shared_ptr member copies just the
    // pointer. Edits to the copy's lists therefore stay there, while the preset remains one object
    // seen from both.
    ChapterModeSceneConfigInfo copy = original;
    copy.baseInfo.commonInfo.bornInfoList[0].bornGroupName = "Changed";
    copy.baseInfo.commonInfo.bossWarInfo.bossBornPosNameList.push_back("Boss");
    EXPECT_EQ(original.baseInfo.commonInfo.bornInfoList[0].bornGroupName, "Group1");
    EXPECT_TRUE(original.baseInfo.commonInfo.bossWarInfo.bossBornPosNameList.empty());
    EXPECT_EQ(copy.baseInfo.commonInfo.weatherInfo.styleScene,
              original.baseInfo.commonInfo.weatherInfo.styleScene);
}

TEST(SceneConfigRecords, APooledTriggerRequestForgetsItsLastSpawnEntries) {
    auto list = std::make_shared<std::vector<MonsterBornRelatedInfo>>(2);
    auto* e = BattleEnemyTriggerCreateRequestEventArgs::Create("T1", list);
    EXPECT_EQ(e->TriggerPoint, "T1");
    EXPECT_EQ(EntriesOf(e->BornInfoList).size(), 2u);
    // From here the request belongs to the pool, so e is not used again. If its entries survived
    // the release, a reused request for T2 could carry the two entries of T1.
    fw::ReferencePool::Release(e);
    auto* again = BattleEnemyTriggerCreateRequestEventArgs::Create("T2", nullptr);
    EXPECT_TRUE(EntriesOf(again->BornInfoList).empty());
    // Releasing the request drops its hold on the shared list and does not empty the list itself,
    // which the caller still owns.
    EXPECT_EQ(list->size(), 2u);
    EXPECT_NE(BattleEnemyTriggerCreateRequestEventArgs::EventId(), 0);
    fw::ReferencePool::Release(again);
}

// Two styles and three weathers: valid indexes are 0 to 1 and 0 to 2. The unequal sizes expose
// swapped columns, since index 2 is good for a weather and past the end for a style.
class RoadOfTrialLook : public ::testing::Test {
protected:
    RoadOfTrialLook() {
        for (const char* path : {"Style0.asset", "Style1.asset"})
            info.styleScenes.push_back(std::make_shared<const IStyleScene>(path));
        for (const char* path : {"Weather0.asset", "Weather1.asset", "Weather2.asset"})
            info.weathers.push_back(std::make_shared<const IWeather>(path));
    }
    SaveRoadOfTrialModeBaseConfigInfo info;
};

TEST_F(RoadOfTrialLook, ALayerSetsCameraSwitchesAndPresetsByIndex) {
    struct Case {
        std::vector<std::string> row;
        CameraPosType camera;
        bool weather, thunder;
        size_t style, iWeather;
    };
    // The columns are camera, weather switch, thunder switch, style index and weather index. The
    // first row gives LEFT, weather on, thunder off, styleScenes[1] and weathers[2]. The second
    // shows that a placement may also be given as a number, 7 being STRAIGHT_RIGHT, and that the
    // boolean words are taken in different letter cases.
    for (const Case& c : std::vector<Case>{
             {{"LEFT", "true", "FALSE", "1", "2"}, CameraPosType::LEFT, true, false, 1, 2},
             {{"7", "False", "True", "0", "0"}, CameraPosType::STRAIGHT_RIGHT, false, true, 0, 0},
         }) {
        // Both rows go into the same record and differ in all five columns, so a setting the
        // second row failed to overwrite would show.
        RoadOfTrialSceneConfig::Apply(info, c.row);
        const auto& look = info.commonInfo.weatherInfo;
        EXPECT_EQ(info.commonInfo.cameraPosType, c.camera);
        EXPECT_EQ(look.openWeather, c.weather);
        EXPECT_EQ(look.isOpenThunder, c.thunder);
        EXPECT_EQ(look.styleScene, info.styleScenes[c.style]);
        EXPECT_EQ(look.iWeather, info.weathers[c.iWeather]);
    }
}

TEST_F(RoadOfTrialLook, ABadRowThrowsAndLeavesTheLookAsItWas) {
    // The copy still has the default camera BACK. In the row ending in 3 the first four settings
    // are good, so writing while still reading would leave LEFT behind; every setting has to be
    // checked before the first is stored.
    const auto before = info;
    for (const auto& row : std::vector<std::vector<std::string>>{
             {"LEFT", "true", "true", "1"},         // too few settings
             {"left", "true", "true", "1", "2"},    // placements are matched in exact letter case
             {"LEFT", "yes", "true", "1", "2"},     // not a boolean word
             {"LEFT", "true", "true", "2", "0"},    // style index past the end
             {"LEFT", "true", "true", "0", "3"},    // weather index past the end
             {"LEFT", "true", "true", "-1", "0"},   // negative index
             {"LEFT", "true", "true", "x", "0"}}) { // not a number
        EXPECT_THROW(RoadOfTrialSceneConfig::Apply(info, row), SceneConfigError) << row[0] << row[3];
        EXPECT_EQ(info, before);
    }
}

} // namespace
} // namespace game
