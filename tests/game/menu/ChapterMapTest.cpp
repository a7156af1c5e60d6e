// The chapter maps of the menu scene: their position from the progress, their one-frame settling and the
// camera placed on the selected map.
#include <gtest/gtest.h>

#include "MenuTestFixture.h"
#include <fstream>

#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "framework/ResourceComponent.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/AssetUtility.h"

namespace game::menutest {
namespace {

class ChapterMapTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        chapters.Init();
        chapters.m_SelectDiff = 1;
        Deliver();
    }

    engine::World& World() { return m_Engine.GetWorld(); }

    // The main camera and the two chapter maps of the menu scene, each with its camera point.
    void BuildMenuScene() {
        World().SetActiveScene(World().CreateScene("MainUIAnimTest"));
        engine::GameObject& cameraObject = World().CreateObject("Main Camera");
        cameraObject.AddComponent<engine::Camera>().SetMain(true);
        camera = &cameraObject;
        AddMap("ChapterMap_1", engine::Vector3(0.f, 0.f, 0.f));
        AddMap("ChapterMap_2", engine::Vector3(200.f, 0.f, 0.f));
    }
    void AddMap(const char* name, engine::Vector3 at) {
        engine::GameObject& map = World().CreateObject(name);
        map.GetTransform().SetPosition(at);
        engine::GameObject& point = World().CreateObject("CameraPoint", &map.GetTransform());
        point.GetTransform().SetLocalPosition(engine::Vector3(0.f, 30.f, -30.f));
    }
    // A resource component reading a content folder of the test's own, ready to load.
    void UseResources() {
        m_Content = m_Folder / "content";
        m_Assets = std::make_unique<engine::AssetDatabase>(m_Content, m_Folder, m_Engine.Components(),
                                                           m_Engine.Layers());
        m_Resource = &World().CreateObject("Resource").AddComponent<fw::ResourceComponent>();
        m_Resource->SetAssetDatabase(m_Assets.get());
        m_Resource->InitResources([] {});
        GameEntry::SetResource(m_Resource);
        m_Engine.Frames().Step();
    }
    void WriteArrowPrefab() {
        const auto path = m_Content / AssetUtility::GetChapterMapAsset("LevelArrow");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path)
            << R"({"format": "prefab/1", "root": {"name": "LevelArrow", "children": [{"name": "Title"}]}})";
    }
    void TearDown() override {
        GameEntry::SetResource(nullptr);
        MenuTest::TearDown();
    }

    engine::Vector3 CameraAt() const { return camera->GetTransform().Position(); }

    ChapterManager& chapters = ChapterManager::Instance();
    engine::GameObject* camera = nullptr;
    std::filesystem::path m_Content;
    std::unique_ptr<engine::AssetDatabase> m_Assets;
    fw::ResourceComponent* m_Resource = nullptr;
};

TEST_F(ChapterMapTest, TheSelectedMapIsReadyOneFrameLaterAndTheCameraMovesToItsCameraPoint) {
    BuildMenuScene();
    camera->GetTransform().SetPosition(engine::Vector3(5.f, 5.f, 5.f));

    EXPECT_FALSE(chapters.BattleLineLoadComplet()); // before any scene control
    chapters.InitSceneCtrl();
    EXPECT_FALSE(chapters.BattleLineLoadComplet()); // same frame
    EXPECT_EQ(CameraAt(), engine::Vector3(5.f, 5.f, 5.f));

    m_Engine.Frames().Step();
    EXPECT_TRUE(chapters.BattleLineLoadComplet());
    EXPECT_EQ(CameraAt(), engine::Vector3(0.f, 30.f, -30.f));

    chapters.m_SelectDiff = 2;
    EXPECT_TRUE(chapters.BattleLineLoadComplet());
    EXPECT_EQ(CameraAt(), engine::Vector3(200.f, 30.f, -30.f));
}

TEST_F(ChapterMapTest, AMenuSceneWithoutMapsIsStillReadyAfterAFrameAndLeavesTheCameraAlone) {
    World().SetActiveScene(World().CreateScene("MainUIAnimTest"));
    engine::GameObject& cameraObject = World().CreateObject("Main Camera");
    cameraObject.AddComponent<engine::Camera>().SetMain(true);
    camera = &cameraObject;
    camera->GetTransform().SetPosition(engine::Vector3(1.f, 2.f, 3.f));

    chapters.InitSceneCtrl();
    m_Engine.Frames().Step();

    EXPECT_TRUE(chapters.BattleLineLoadComplet());
    EXPECT_EQ(chapters.m_CurrentScene().MapObject(), nullptr);
    EXPECT_EQ(CameraAt(), engine::Vector3(1.f, 2.f, 3.f));
}

TEST_F(ChapterMapTest, AnUnloadedMenuSceneDropsItsMapsUntilTheNextSceneControl) {
    BuildMenuScene();
    chapters.InitSceneCtrl();
    m_Engine.Frames().Step();
    ASSERT_NE(chapters.GetScene(2).MapObject(), nullptr);

    ASSERT_TRUE(World().UnloadScene("MainUIAnimTest"));
    m_Engine.Frames().Step();
    EXPECT_EQ(chapters.GetScene(2).MapObject(), nullptr);
    EXPECT_TRUE(chapters.BattleLineLoadComplet()); // nothing left to place the camera on

    BuildMenuScene();
    chapters.InitSceneCtrl();
    EXPECT_FALSE(chapters.BattleLineLoadComplet()); // the new scene settles first
    m_Engine.Frames().Step();
    EXPECT_TRUE(chapters.BattleLineLoadComplet());
    EXPECT_EQ(CameraAt(), engine::Vector3(0.f, 30.f, -30.f));
}

TEST_F(ChapterMapTest, TheStageMarkerLoadsHiddenAndALaterSceneControlReplacesIt) {
    UseResources();
    WriteArrowPrefab();
    BuildMenuScene();

    chapters.InitSceneCtrl();
    EXPECT_EQ(chapters.Arrow(), nullptr); // never inside the call
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return chapters.Arrow() != nullptr; }, 10));
    const engine::Ref<engine::GameObject> first = chapters.Arrow();
    EXPECT_EQ(first->Name(), "LevelArrow");
    EXPECT_FALSE(first->ActiveSelf());

    chapters.InitSceneCtrl();
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return chapters.Arrow() != nullptr && !first; }, 10));
    EXPECT_FALSE(chapters.Arrow()->ActiveSelf());
    EXPECT_EQ(World().FindActive("LevelArrow"), nullptr);
}

TEST_F(ChapterMapTest, AMissingStageMarkerIsReportedAndTheMapIsReadyAllTheSame) {
    UseResources();
    BuildMenuScene();

    chapters.InitSceneCtrl();
    m_Engine.Frames().StepFrames(3);

    EXPECT_TRUE(chapters.BattleLineLoadComplet());
    EXPECT_EQ(chapters.Arrow(), nullptr);
    const auto warnings = m_Log.TextsAt(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("LevelArrow"), std::string::npos) << warnings[0];
}

TEST_F(ChapterMapTest, TheMapsTakeTheirChapterAndStageFromTheProgress) {
    // Nothing reached: the maps show nothing.
    chapters.RecordSceneAllData();
    EXPECT_EQ(chapters.GetScene(1).m_SceneChapterIndex, 0);

    chapters.ChapterUnlock(1001, 1);
    chapters.StagePass(1011);
    chapters.StagePass(1021); // chapter 2 normal opens at 2011, chapter 1 difficult at 1012
    chapters.RecordSceneAllData();
    EXPECT_EQ(chapters.GetScene(1).m_SceneChapterIndex, 2);
    EXPECT_EQ(chapters.GetScene(1).m_SceneStageIndex, 1);
    EXPECT_EQ(chapters.GetScene(2).m_SceneChapterIndex, 1);
    EXPECT_EQ(chapters.GetScene(2).m_SceneStageIndex, 1);

    // With the newest reached stage passed, the player stands at the stage after it.
    chapters.GetUnlockChapterInfoDict(1).Find(1002)->get()->DBStageInfoList.clear();
    chapters.RecordSceneAllData();
    EXPECT_EQ(chapters.GetScene(1).m_SceneChapterIndex, 1);
    EXPECT_EQ(chapters.GetScene(1).m_SceneStageIndex, 3);
}

TEST_F(ChapterMapTest, AMapThatShowsNoChapterYetMovesToTheHighestOpenChapter) {
    chapters.ChapterUnlock(1001, 1);
    chapters.InitSceneCtrl();
    EXPECT_EQ(chapters.GetScene(1).m_SceneChapterIndex, 1);
    EXPECT_EQ(chapters.GetScene(1).m_SceneStageIndex, 1);
    EXPECT_EQ(chapters.GetScene(2).m_SceneChapterIndex, 0);
}

TEST_F(ChapterMapTest, TheMarkerStandsOnTheNewestStageOfTheMapWithItsTitle) {
    UseResources();
    const auto path = m_Content / AssetUtility::GetChapterMapAsset("LevelArrow");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"format": "prefab/1", "root": {"name": "LevelArrow", "children":
        [{"name": "Text", "components": [{"type": "Label"}]}]}})";
    BuildMenuScene();
    engine::GameObject* map = World().FindActive("ChapterMap_1");
    engine::GameObject& point = World().CreateObject("StagePoint_2", &map->GetTransform());
    point.GetTransform().SetLocalPosition(engine::Vector3(4.f, 0.f, 6.f));
    chapters.ChapterUnlock(1001, 1);
    chapters.StagePass(1011);
    chapters.InitSceneCtrl();
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return chapters.Arrow() != nullptr; }, 10));

    // The map refresh takes the position from the progress (1-2 is the newest stage) and places the
    // marker on that stage's point with its title.
    chapters.UpDateSceneChapterProgress();
    EXPECT_EQ(chapters.GetCurrentSceneStageIndex(), 2);
    EXPECT_TRUE(chapters.m_CurrentScene().m_LineShown);
    EXPECT_FALSE(chapters.m_CurrentScene().m_LineAllPass);
    engine::GameObject* arrow = chapters.Arrow();
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Position(), engine::Vector3(4.f, 0.f, 6.f));
    EXPECT_EQ(arrow->FindInChildren<engine::ui::Label>()->text, "1-2");
    EXPECT_EQ(chapters.m_CurrentScene().GetStagePos(3), engine::Vector3()) << "a stage without a point";

    // Switching the difficulty hides the marker; the difficult map shows nothing reached.
    chapters.SwitchDiff(2);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(chapters.GetSelectDiff(), 2);
}

TEST_F(ChapterMapTest, MovingToTheNextChapterTakesTheNewChapterAndPlacesTheMarker) {
    chapters.ChapterUnlock(1001, 1);
    chapters.InitSceneCtrl();
    chapters.StagePass(1011);
    chapters.StagePass(1021); // chapter 2 opens
    Deliver();
    EXPECT_FALSE(chapters.CheckSceneChapterProgress());
    chapters.MoveNextChapter();
    EXPECT_EQ(chapters.GetCurrentSceneChapterIndex(), 2);
    EXPECT_EQ(chapters.GetCurrentSceneStageIndex(), 1);
    EXPECT_TRUE(chapters.CheckSceneChapterProgress());
    EXPECT_EQ(chapters.m_CurrentScene().m_LineStage, 1);
    // Without a newer chapter the move only keeps the position.
    chapters.m_CurrentScene().m_LineShown = false;
    chapters.MoveNextChapter();
    EXPECT_FALSE(chapters.m_CurrentScene().m_LineShown);
}

} // namespace
} // namespace game::menutest
