/*
 * Checks that the editable scene-configuration records, whose entries point at scene objects,
 * convert to and from saved records that hold only names. A fixture fills one world, each test
 * loads or builds records against an AuthoringScene view of it, and then saves them or runs the
 * preview. A name that matches no object must still come back from a save. The preview tests
 * depend on naming: a model's companions carry its name plus _Collider or _Obstacle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/sceneconfig/AuthoringScene.h"
#include "game/data/sceneconfig/ShowChapterModeBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowGuardModeSceneConfigInfo.h"
#include "game/data/sceneconfig/ShowRoadOfTrialModeBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowRunawayModeBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowSearchModeSceneConfigInfo.h"
#include "game/data/sceneconfig/ShowSpiderModeBaseConfigInfo.h"

namespace game {
namespace {

// The constructor body runs after all members are built, so it can fill the world although eng is
// declared at the bottom. gtest builds a new fixture for each test, so hidden or renamed objects
// do not leak into the next one.
class SceneConfigAuthoring : public ::testing::Test {
protected:
    SceneConfigAuthoring() {
        world().SetActiveScene(world().CreateScene("Chapter01"));
        // GroupMissing, TpMissing, CarMissing, TrapMissing, PickMissing, Gone and NotInThisScene
        // are used by the records below but not created, so they stay unresolved on load.
        for (const char* name : {"PlayerBornPos1", "Guide", "T1", "T2", "AirDrop", "BossGroup", "Tp1", "Car",
                                 "Collect", "Patrol", "Cocoon", "Trap", "Pick", "End", "Rally"})
            Object(name);
        auto& bornRoot = Object("BornPosRoot");
        Object("Group1", &bornRoot);
        auto& colliders = Object("碰撞体");
        Object("Wall", &colliders).SetActive(false); // found under "碰撞体" although inactive
        Object("Wall");                              // a namesake elsewhere is not the one
        // A hidden model with a mesh-bearing part, and the companions of both.
        auto& rock = Object("Rock");
        rock.AddComponent<engine::MeshRenderer>();
        Object("RockPart", &rock).AddComponent<engine::MeshRenderer>();
        // RockPart has its own mesh and so its own companion: listing Rock alone must switch
        // RockPart_Collider too.
        for (const char* companion : {"Rock_Collider", "RockPart_Collider"})
            Object(companion).AddComponent<engine::BoxCollider>();
        Object("Rock_Obstacle").AddComponent<engine::NavObstacle>();
        Object("Tree").AddComponent<engine::MeshRenderer>();
        Object("Tree_Collider").AddComponent<engine::BoxCollider>();
    }

    engine::World& world() { return eng.GetWorld(); }
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return world().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    // Dereferences the result at once, so the name must be one the fixture created. FindAny also
    // finds inactive objects, which the preview tests need once a model is hidden.
    engine::GameObject& Find(const std::string& name) { return *scene.FindAny(name); }
    bool CollidersOn(const std::string& name) {
        return Find(name).GetComponent<engine::BoxCollider>()->Enabled();
    }

    // A common part naming one object of every kind, one model, and names the open scene lacks.
    static SaveBaseConfigInfo Common() {
        // Several values differ from the record defaults, such as RIGHT instead of BACK and 3
        // triggers instead of 2, so a field lost on the way shows as an inequality.
        SaveBaseConfigInfo c;
        c.SceneConfigId = 1011;
        c.sceneName = "Chapter01";
        c.cameraPosType = CameraPosType::RIGHT;
        c.guidPointName = "Guide";
        c.weatherInfo.artType = SceneStyle::Night;
        c.isBossWar = true;
        c.bossWarInfo.bossBornPosNameList = {"BossGroup"};
        c.bossWarInfo.transferPosNameList = {"Tp1", "TpMissing"};
        c.bossWarInfo.closeIntersectionNameList = {"Wall"};
        c.bossWarInfo.bossChangeStateInfo.effectObjNameList = {"Guide"};
        c.bossWarInfo.bossChangeStateInfo.weatherInfo.weatherLevel = WEATHERLEVEL::大雪;
        c.playerBornPosNameList = {"PlayerBornPos1", "NotInThisScene"};
        c.stageTriggerNum = 3;
        c.triggerNameList = {"T1", "T2"};
        c.modeNameList = {"Rock"};
        // The second entry pairs a group the scene lacks with an empty rally name, so an
        // unresolved and an absent reference both have to survive.
        c.bornInfoList = {{"Group1", EnemyBronType::CLIMBOUT, "Rally", EnemyRallyType::WALK},
                          {"GroupMissing", EnemyBronType::SPLITOUT, "", EnemyRallyType::RUN}};
        c.airDropPointNameList = {"AirDrop"};
        return c;
    }

    // The order of these members matters: the sink stands before the engine starts, and scene
    // binds to the world of an engine that already exists. Destruction runs the other way round,
    // so the view goes before its world.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine eng{engine::FrameConfig{}, engine::Services{}};
    AuthoringScene scene{eng.GetWorld()};
};

// The first save is compared with the input to catch lost fields. The second goes through a fresh
// record fed with the first result, so saved output must itself be loadable. TShow is named by the
// caller; TSaved is deduced.
template <class TShow, class TSaved> void ExpectRoundTrip(const TSaved& saved, const AuthoringScene& scene) {
    TShow show;
    show.LoadInfo(saved, scene);
    const TSaved once = show.SaveInfo();
    EXPECT_EQ(once, saved);
    TShow again;
    again.LoadInfo(once, scene);
    EXPECT_EQ(again.SaveInfo(), saved);
}

TEST_F(SceneConfigAuthoring, LoadSaveLoadGivesEqualRecordsForEveryModeAndKeepsNamesTheSceneLacks) {
    ExpectRoundTrip<ShowChapterModeBaseConfigInfo>(SaveChapterModeBaseConfigInfo{Common()}, scene);
    SaveGuardModeBaseInfo guard{Common(), {"Car", "CarMissing"}, {{3, "Group1"}, {4, "Gone"}}};
    ExpectRoundTrip<ShowGuardModeSceneConfigInfo>(guard, scene);
    SaveSearchModeSceneConfigInfo search{Common(), {"Collect"}, {{"Group1", "Patrol"}, {"Gone", ""}}};
    ExpectRoundTrip<ShowSearchModeSceneConfigInfo>(search, scene);
    SaveSpiderModeBaseConfigInfo spider{Common(), {"Cocoon"}, {"Trap", "TrapMissing"}};
    ExpectRoundTrip<ShowSpiderModeBaseConfigInfo>(spider, scene);
    SaveRunawayModeBaseConfigInfo runaway{Common(), {"Pick", "PickMissing"}, "End"};
    ExpectRoundTrip<ShowRunawayModeBaseConfigInfo>(runaway, scene);
    auto style = std::make_shared<const IStyleScene>("Style.asset");
    // The empty braces in the spawn group leave its birth style at 0, which names no style and
    // must still come back unchanged.
    SaveRoadOfTrialModeBaseConfigInfo trial{
        Common(), {style}, {}, {"PlayerBornPos1"}, {{"Group1", {}, "", {}}}};
    ExpectRoundTrip<ShowRoadOfTrialModeBaseConfigInfo>(trial, scene);
}

TEST_F(SceneConfigAuthoring, LoadingFindsTheSceneObjectsAndTheArenaWallsUnderTheColliderRoot) {
    ShowChapterModeBaseConfigInfo show;
    show.LoadInfo({Common()}, scene);
    const auto& s = show.showInfo;
    EXPECT_EQ(s.guidPoint.Object(), world().FindActive("Guide"));
    ASSERT_EQ(s.playerBornObjList.size(), 2u);
    EXPECT_NE(s.playerBornObjList[0].Object(), nullptr);
    EXPECT_EQ(s.playerBornObjList[1].Object(), nullptr); // unresolved, but its name is kept
    EXPECT_EQ(s.playerBornObjList[1].Name(), "NotInThisScene");
    ASSERT_EQ(s.bossWarInfo.closeIntersectionObjList.size(), 1u);
    // Two objects are called Wall, so the pointer is compared and not the name. The one below the
    // collider root is inactive, which the next check uses to tell it from its active namesake.
    EXPECT_EQ(s.bossWarInfo.closeIntersectionObjList[0].Object(),
              scene.FindUnder(BossWarInfo::ColliderRoot, "Wall"));
    EXPECT_FALSE(s.bossWarInfo.closeIntersectionObjList[0].Object()->ActiveSelf());
    EXPECT_EQ(s.bornInfoList[0].bornGroupObject.Object(), scene.FindAny("Group1"));
    EXPECT_EQ(s.bornInfoList[0].rallyPointObject.Object(), world().FindActive("Rally"));

    // Renaming an object in the scene is what the next save writes.
    show.showInfo.guidPoint.Object()->SetName("GuideMoved");
    // A resolved slot saves the present name of its object; the kept name matters for slots
    // without one, such as NotInThisScene above.
    EXPECT_EQ(show.SaveInfo().commonInfo.guidPointName, "GuideMoved");
}

TEST_F(SceneConfigAuthoring, LoadingTwiceIntoOneRecordDoesNotDoubleItsLists) {
    ShowSpiderModeBaseConfigInfo spider;
    ShowRunawayModeBaseConfigInfo runaway;
    ShowRoadOfTrialModeBaseConfigInfo trial;
    const SaveSpiderModeBaseConfigInfo savedSpider{Common(), {"Cocoon"}, {"Trap"}};
    const SaveRunawayModeBaseConfigInfo savedRunaway{Common(), {"Pick"}, "End"};
    const SaveRoadOfTrialModeBaseConfigInfo savedTrial{
        Common(), {}, {}, {"PlayerBornPos1"}, {{"Group1", {}, "", {}}}};
    // The same three records are filled twice. A LoadInfo that appended without clearing would
    // turn the single Cocoon into two and fail the comparison below.
    for (int i = 0; i < 2; ++i) {
        spider.LoadInfo(savedSpider, scene);
        runaway.LoadInfo(savedRunaway, scene);
        trial.LoadInfo(savedTrial, scene);
    }
    EXPECT_EQ(spider.SaveInfo(), savedSpider);
    EXPECT_EQ(runaway.SaveInfo(), savedRunaway);
    EXPECT_EQ(trial.SaveInfo(), savedTrial);
    // This is the mode's own list with one group, apart from the two groups in the common part.
    EXPECT_EQ(trial.bornInfoList.size(), 1u);
}

TEST_F(SceneConfigAuthoring, TheLookIsCopiedSoLaterEditsStayOnTheirSide) {
    const SaveBaseConfigInfo source = Common();
    ShowBaseConfigInfo show;
    show.LoadInfo(source, scene);
    show.weatherInfo.artType = SceneStyle::Dusk;
    show.bossWarInfo.weatherInfo.openWeather = true;
    EXPECT_EQ(source.weatherInfo.artType, SceneStyle::Night);

    const SaveBaseConfigInfo saved = show.SaveInfo();
    show.weatherInfo.weatherLevel = WEATHERLEVEL::中沙尘;
    show.bossWarInfo.bossChangeStateInfo.weatherInfo.isOpenThunder = true;
    EXPECT_EQ(saved.weatherInfo.artType, SceneStyle::Dusk);
    // Common() sets no weather level for the main look, so the saved copy holds the default 小雨 and
    // not the 中沙尘 set after the save.
    EXPECT_EQ(saved.weatherInfo.weatherLevel, WEATHERLEVEL::小雨);
    EXPECT_TRUE(saved.bossWarInfo.weatherInfo.openWeather);
    EXPECT_FALSE(saved.bossWarInfo.bossChangeStateInfo.weatherInfo.isOpenThunder);
}

TEST_F(SceneConfigAuthoring, InitTakesTheOpenSceneNameAndLeavesThePreviewAlone) {
    ShowBaseConfigInfo show;
    show.tempModelList.push_back(&Find("Tree"));
    show.modeList.push_back(&Find("Rock"));
    show.Init(&scene);
    EXPECT_EQ(show.sceneName, "Chapter01");
    EXPECT_TRUE(show.modeList.empty());
    // ReSet works from tempModelList, so Init must not empty it as it does modeList; otherwise a
    // model hidden by the preview would have no way back.
    EXPECT_EQ(show.tempModelList.size(), 1u);
    EXPECT_EQ(show.stageTriggerNum, 2);
    EXPECT_EQ(show.cameraPosType, CameraPosType::BACK);
}

TEST_F(SceneConfigAuthoring, ThePreviewHidesModelsWithTheirCompanionsAndReSetBringsThemBack) {
    ShowBaseConfigInfo show;
    // The third slot is empty and must be skipped, which is why two models are counted below and
    // not three.
    show.modeList = {&Find("Rock"), &Find("Tree"), SceneObjectSlot()};
    show.OnRefresh(scene);
    EXPECT_FALSE(Find("Rock").ActiveSelf());
    EXPECT_FALSE(Find("Tree").ActiveSelf());
    for (const char* companion : {"Rock_Collider", "RockPart_Collider", "Tree_Collider"})
        EXPECT_FALSE(CollidersOn(companion)) << companion;
    EXPECT_FALSE(Find("Rock_Obstacle").GetComponent<engine::NavObstacle>()->Enabled());
    EXPECT_EQ(show.tempModelList.size(), 2u);
    show.OnRefresh(scene);
    EXPECT_EQ(show.tempModelList.size(), 2u); // no duplicates

    // A model taken out of the list shows again; its companions wait for ReSet.
    show.modeList = {&Find("Rock")};
    show.OnRefresh(scene);
    EXPECT_TRUE(Find("Tree").ActiveSelf());
    EXPECT_FALSE(CollidersOn("Tree_Collider"));
    ASSERT_EQ(show.tempModelList.size(), 1u);

    // The last refresh dropped Tree from tempModelList, and modeList no longer names it either. It
    // is put back by hand so that ReSet reaches Tree_Collider, which is still disabled.
    show.tempModelList.push_back(&Find("Tree"));
    show.ReSet(scene);
    for (const char* model : {"Rock", "Tree"})
        EXPECT_TRUE(Find(model).ActiveSelf()) << model;
    for (const char* companion : {"Rock_Collider", "RockPart_Collider", "Tree_Collider"})
        EXPECT_TRUE(CollidersOn(companion)) << companion;
    EXPECT_TRUE(Find("Rock_Obstacle").GetComponent<engine::NavObstacle>()->Enabled());
    EXPECT_EQ(show.tempModelList.size(), 2u); // ReSet keeps the list
}

} // namespace
} // namespace game
