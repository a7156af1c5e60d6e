// The chapter maps of the menu scene: which chapter assets a map loads for the progress and when it is
// ready, the line drawn point by point in real time with its step and boss markers, the marker revealed
// on a boss win, the camera's flight to the next chapter, the stage marker, and the scene script that
// keeps the title, the ambience and the difficulty lettering current.
#include <gtest/gtest.h>

#include "MenuTestFixture.h"
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/LocalizationComponent.h"
#include "framework/ResourceComponent.h"
#include "game/campaign/BattleLineManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/DrawPathLine.h"
#include "game/campaign/DrawPathPoint.h"
#include "game/campaign/SceneChapterUpDateCompletEvent.h"
#include "game/core/AssetUtility.h"
#include "game/menu/SceneChapterUpdate.h"
#include "game/scene_art/NavSceneSetting.h"
#include "tween/TweenManager.h"

namespace game::menutest {
namespace {

// Each path serves twice, as the file the fixture writes and as the value that WriteMap puts into
// a map's fields, so the two uses cannot drift apart.
constexpr const char* BossTemplate = "Assets/GameMain/Prefabs/Arts/3DUI/ChapterMap/BossArrow.prefab";
constexpr const char* BossMaterial = "Assets/GameMain/Materials/ChapterMap/BossArrow.mat";
constexpr const char* PointMaterial = "Assets/GameMain/Materials/ChapterMap/StagePoint.mat";

// Fixture for the maps. The chapter manager is a singleton that outlives each test, so SetUp
// initialises it again, while the content folder, the asset database and the resource component
// are built afresh. Tests write the prefabs they need first, then build the scene, set the
// progress and load, because the load acts on the progress it finds.
class ChapterMapTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        chapters.Init();
        chapters.m_SelectDiff = 1;
        Deliver();
        m_Tweens.Attach(m_Engine);
        UseResources();
        // The counter takes in every delivery from here on, so a test that counts the events of
        // one action has to deliver what is queued and set the counter to zero first.
        Events().Subscribe(
            SceneChapterUpDateCompletEvent::EventId(),
            fw::EventHandler::Bind(this, "map", [this](void*, const fw::GameEventArgs&) { ++m_MapEvents; }));
    }
    void TearDown() override {
        // The resource component and the localization component are objects of a test's world. The
        // global entry drops its pointers to them before the base class tears down, so nothing
        // reaches them through it afterwards.
        GameEntry::SetResource(nullptr);
        GameEntry::SetLocalization(nullptr);
        MenuTest::TearDown();
    }

    engine::World& World() { return m_Engine.GetWorld(); }

    // A resource component reading a content folder of the test's own, with the boss marker and the
    // materials every map names.
    void UseResources() {
        engine::ComponentRegistry& components = m_Engine.Components();
        // The check on one name stands for all three, because they are registered together. The
        // names must match the "type" strings in the JSON of WriteMap, which is how a prefab finds
        // these classes.
        if (!components.Contains("GameMain.BattleLineManager")) {
            components.Register<BattleLineManager>("GameMain.BattleLineManager");
            components.Register<DrawPathLine>("GameMain.DrawPathLine");
            components.Register<DrawPathPoint>("GameMain.DrawPathPoint");
        }
        m_Content = m_Folder / "content";
        m_Assets = std::make_unique<engine::AssetDatabase>(m_Content, m_Folder, m_Engine.Components(),
                                                           m_Engine.Layers());
        // The world owns the component and the fixture keeps a plain pointer. The database is the
        // other way round: m_Assets owns it and the component is handed its address.
        m_Resource = &World().CreateObject("Resource").AddComponent<fw::ResourceComponent>();
        m_Resource->SetAssetDatabase(m_Assets.get());
        m_Resource->InitResources([] {});
        GameEntry::SetResource(m_Resource);
        m_Engine.Frames().Step();
        // The boss win test leans on this shape: a single sprite renderer on the root, so a search
        // below the map finds one per visible marker, and a particle system on a child.
        Write(BossTemplate, R"({"format": "prefab/1", "root": {"name": "BossArrow", "components":
            [{"type": "SpriteRenderer"}], "children": [{"name": "Effect", "components":
            [{"type": "ParticleSystem", "fields": {"loop": false}}]}]}})");
        Write(BossMaterial, R"({"format": "material/1", "shader": "MyShader/SimpleCutoff"})");
        Write(PointMaterial, R"({"format": "material/1", "shader": "MyShader/SimplePoint"})");
    }
    void Write(const std::string& asset, const std::string& text) {
        const auto path = m_Content / asset;
        // An output stream creates a file but not its folders. The stream below is a temporary, so
        // the file is closed and complete when the statement ends and a load can follow at once.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // "ChapterMap_{diff}_{chapter}": its camera point at (0, 30, -30) and `points` stage points along x,
    // 10 apart from x 0, all from `origin`.
    void WriteMap(int diff, int chapter, int points, engine::Vector3 origin = {}) {
        const std::string name = "ChapterMap_" + std::to_string(diff) + "_" + std::to_string(chapter);
        std::string children;
        // With two points this yields Point_1 at x 0 and Point_2 at x 10, the comma going before
        // every entry but the first. Stage n therefore stands at x (n - 1) * 10 from the map's
        // origin.
        for (int i = 0; i < points; ++i)
            children += std::string(i ? ", " : "") + R"({"name": "Point_)" + std::to_string(i + 1) +
                        R"(", "pos": [)" + std::to_string(i * 10) +
                        R"(, 0, 0], "components": [{"type": "GameMain.DrawPathPoint"}]})";
        // The origin goes on the root, so the points and the camera point move with it: an origin
        // of (100, 0, 0) puts the camera point at (100, 30, -30). to_string writes a float with
        // fixed decimals, as in 100.000000, which is a valid JSON number.
        Write(AssetUtility::GetChapterMapAsset(name),
              R"({"format": "prefab/1", "root": {"name": ")" + name + R"(", "pos": [)" +
                  std::to_string(origin.x) + ", " + std::to_string(origin.y) + ", " +
                  std::to_string(origin.z) +
                  R"(], "components": [{"type": "GameMain.BattleLineManager", "fields": {"pointMesh": "Point",
                  "pointMat": ")" +
                  PointMaterial + R"(", "BossArrowRes": ")" + BossTemplate + R"(", "BossMat": ")" +
                  BossMaterial + R"("}}], "children": [
                  {"name": "CameraPoint", "pos": [0, 30, -30]},
                  {"name": "Points", "children": [)" +
                  children + R"(]},
                  {"name": "Line", "components": [{"type": "GameMain.DrawPathLine", "fields":
                      {"lineCol": [1, 0, 0, 1], "lineMap": "Line.png", "lineWidth": [0.5, 0.25]}}]}]}})");
    }
    void WriteArrowPrefab() {
        // The marker's asset path comes from the same helper as the maps' paths. The Text3D on the
        // child is where the stage title is expected to appear.
        Write(AssetUtility::GetChapterMapAsset("LevelArrow"), R"({"format": "prefab/1", "root": {"name":
            "LevelArrow", "children": [{"name": "Text", "components": [{"type": "Text3D"}]}]}})");
    }
    // The menu scene with its main camera.
    void BuildMenuScene() {
        World().SetActiveScene(World().CreateScene("MainUIAnimTest"));
        engine::GameObject& cameraObject = World().CreateObject("Main Camera");
        cameraObject.AddComponent<engine::Camera>().SetMain(true);
        // A second call, as after an unloaded scene, points this at the new camera. The former
        // pointer must not be used once its scene is gone.
        camera = &cameraObject;
    }
    // Scene control, then frames until the selected map is ready.
    bool LoadMaps() {
        chapters.InitSceneCtrl();
        // The limit of 20 makes a map that never gets ready end in false instead of an endless
        // loop. Calling LoadMaps again after more progress runs scene control anew, which is how
        // tests bring in a newly opened chapter.
        return m_Engine.Frames().RunUntil([&] { return chapters.BattleLineLoadComplet(); }, 20);
    }
    // The normal maps asked for, in order.
    std::vector<std::string> MapLoads() const {
        std::vector<std::string> names;
        // The records also hold the loads of other assets, so only names with the normal
        // difficulty's prefix count. The stem drops the folder and the extension, leaving for
        // example "ChapterMap_1_3".
        for (const auto& record : m_Resource->LoadRecords())
            if (record.assetName.find("ChapterMap_1_") != std::string::npos)
                names.push_back(std::filesystem::path(record.assetName).stem().string());
        return names;
    }

    // Normal chapters 1 and 2 won: chapter 3 is the highest open one.
    void OpenChapterThree() {
        // The ids name chapter, stage and difficulty: 1011 is stage 1-1 and 2011 is stage 2-1,
        // both normal. Winning the second stage of a chapter opens the next one, so these four
        // wins lead from chapter 1 to chapter 3.
        chapters.ChapterUnlock(1001, 1);
        for (int stage : {1011, 1021, 2011, 2021})
            chapters.StagePass(stage);
        // A failed ASSERT leaves only the function it stands in. It ends this helper, and the
        // calling test goes on with its next line.
        ASSERT_EQ(chapters.GetHighestUnlockChapterId(1), 1003);
    }
    SceneChapter& Normal() { return chapters.GetScene(1); }
    // Dereferences the current map without a check, so it may be called only once a load has put
    // one there.
    BattleLineManager& Line() { return *Normal().GetCurrent(); }
    static float Material(const engine::Renderer* renderer, const char* property) {
        // The fallback of -1 lies outside the values the tests expect, which run from 0 to 1, so
        // an absent renderer or material fails a comparison instead of passing by chance.
        return renderer != nullptr && renderer->sharedMaterial ? renderer->sharedMaterial->GetFloat(property)
                                                               : -1.f;
    }
    // The index counts from zero while stages count from one: index 3 is the point of stage 4.
    float PointValue(int index, const char* property) {
        return Material(Line().points[static_cast<size_t>(index)]->Renderer(), property);
    }
    float Progress() { return Line().line->LineProgress(); }
    // The index is into the list of boss markers, not of stages. A map without a marker makes at()
    // throw instead of reading past the end.
    engine::GameObject* Marker(size_t i) { return Line().m_BossIcon.at(i).Get(); }
    engine::Vector3 CameraAt() const { return camera->GetTransform().Position(); }
    void StepReal(float seconds) { m_Engine.Frames().Step(seconds); }

    ChapterManager& chapters = ChapterManager::Instance();
    engine::GameObject* camera = nullptr;
    std::filesystem::path m_Content;
    std::unique_ptr<engine::AssetDatabase> m_Assets;
    fw::ResourceComponent* m_Resource = nullptr;
    int m_MapEvents = 0;
    tween::TweenManager m_Tweens;
};

// Only chapter 3 has a prefab here, and the load records are compared as a whole, so asking for
// chapter 1 or 2 as well would fail the test. The position starts at chapter 0 and is set to 3,
// stage 1, by the load.
TEST_F(ChapterMapTest, AMapShowingNoChapterLoadsOnlyTheHighestOpenOneAtItsFirstStage) {
    WriteMap(1, 3, 2);
    BuildMenuScene();
    OpenChapterThree();

    chapters.InitSceneCtrl();
    EXPECT_FALSE(chapters.BattleLineLoadComplet()) << "never inside the call";
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return chapters.BattleLineLoadComplet(); }, 20));

    EXPECT_EQ(MapLoads(), (std::vector<std::string>{"ChapterMap_1_3"}));
    EXPECT_EQ(Normal().m_SceneChapterIndex, 3);
    EXPECT_EQ(Normal().m_SceneStageIndex, 1);
    EXPECT_EQ(Line().GetGameObject().Name(), "ChapterMap_1_3");
    EXPECT_EQ(Normal().GetNext(), nullptr);
    EXPECT_EQ(CameraAt(), engine::Vector3(0.f, 30.f, -30.f)) << "the camera stands at the map's camera point";
    EXPECT_NE(World().FindScene("MainUIAnimTest"), nullptr);
    EXPECT_EQ(World().FindActive("ChapterMap_1_3"), &Line().GetGameObject());
}

// With no open chapter there is no map to wait for: the start-up goes on at once, loading nothing.
TEST_F(ChapterMapTest, AMapWithNoOpenChapterIsReadyWithoutLoadingAny) {
    // The prefab exists, so the empty list of loads comes from the progress and not from an absent
    // file.
    WriteMap(1, 1, 2);
    BuildMenuScene();
    ASSERT_EQ(chapters.GetHighestUnlockChapterId(1), 0);

    chapters.InitSceneCtrl();
    EXPECT_FALSE(chapters.BattleLineLoadComplet()) << "a map settles in the frame after it starts";
    m_Engine.Frames().Step(0.1f);
    EXPECT_TRUE(chapters.BattleLineLoadComplet());
    EXPECT_TRUE(MapLoads().empty());
    EXPECT_EQ(Normal().GetCurrent(), nullptr);
    EXPECT_EQ(Normal().m_SceneChapterIndex, 0);
}

TEST_F(ChapterMapTest, AMapShowingAnOlderChapterHoldsItAsCurrentAndTheNewestAsNextReadyAfterBoth) {
    WriteMap(1, 2, 2);
    WriteMap(1, 3, 2, engine::Vector3(100.f, 0.f, 0.f));
    BuildMenuScene();
    OpenChapterThree();
    // Setting the position before scene control is what makes chapter 2 the current map. Left at
    // 0, the highest open chapter would load alone.
    Normal().m_SceneChapterIndex = 2;
    Normal().m_SceneStageIndex = 2;
    // The delay holds chapter 3 back behind chapter 2, which makes the state in between visible:
    // one map loaded, the current one set, and the whole not yet complete.
    m_Resource->SetLoadDelay(AssetUtility::GetChapterMapAsset("ChapterMap_1_3"), 6);

    chapters.InitSceneCtrl();
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return Normal().GetCurrent() != nullptr; }, 20));
    EXPECT_EQ(Normal().m_IsLoaded, 1);
    EXPECT_FALSE(Normal().IsLoadComplete()) << "the next chapter is still on its way";
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return Normal().IsLoadComplete(); }, 20));

    EXPECT_EQ(Normal().GetCurrent()->GetGameObject().Name(), "ChapterMap_1_2");
    EXPECT_EQ(Normal().GetNext()->GetGameObject().Name(), "ChapterMap_1_3");
    EXPECT_EQ(Normal().m_SceneChapterIndex, 2);
    EXPECT_EQ(Normal().m_SceneStageIndex, 2);
}

TEST_F(ChapterMapTest, AMapThatFailsToLoadNeverReportsReady) {
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);
    // The forced failure lets the wait in LoadMaps run to its limit.
    m_Resource->SetForcedFailure(AssetUtility::GetChapterMapAsset("ChapterMap_1_1"));

    EXPECT_FALSE(LoadMaps());
    EXPECT_EQ(Normal().GetCurrent(), nullptr);
    // The stage marker has no prefab in this test either and may log a warning of its own, so the
    // loop looks for one that names the map instead of counting them.
    bool named = false;
    for (const std::string& warning : m_Log.TextsAt(engine::LogLevel::Warning))
        named = named || warning.find("ChapterMap_1_1") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(ChapterMapTest, TheLineMarksThePointsAheadAndDrawsOnePointEveryHundredthsOfRealTime) {
    // Ten points make each drawn point worth a tenth of the progress.
    WriteMap(1, 1, 10);
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);
    ASSERT_TRUE(LoadMaps());
    engine::Time::SetTimeScale(0.f); // the menu's map runs in real time

    // The line through the points, as drawn.
    const engine::LineRenderer* drawn = Line().line->lineRender.Get();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->PointCount(), 10);
    EXPECT_EQ(drawn->GetPoint(9), engine::Vector3(90.f, 0.f, 0.f));
    EXPECT_EQ(drawn->sharedMaterial->ShaderName(), "MyShader/SimpleLine");
    EXPECT_EQ(drawn->sharedMaterial->GetTexture("_MainTex"), "Line.png");
    EXPECT_EQ(drawn->sharedMaterial->GetColor("_MainColor"), (engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_FLOAT_EQ(drawn->startWidth, 0.5f);
    EXPECT_FLOAT_EQ(drawn->endWidth, 0.25f);
    EXPECT_EQ(drawn->alignment, engine::LineAlignment::TransformZ);
    EXPECT_EQ(drawn->textureMode, engine::LineTextureMode::Tile);
    EXPECT_EQ(drawn->numCornerVertices, 1);
    EXPECT_FALSE(drawn->castShadows || drawn->receiveShadows);
    ASSERT_EQ(Line().m_BossIcon.size(), 1u) << "stage 2 is a boss stage not yet passed";
    EXPECT_FALSE(Marker(0)->ActiveSelf());

    int steps = 0;
    // Drawing for stage 4 leaves the points with index 0 to 2 behind the player, at state 0, and
    // sets the stage's own point and those after it, index 3 to 9, to state 1.
    Normal().ShowLineAni(
        4, [&] { ++steps; }, false);
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(PointValue(j, "_PointState"), j >= 3 ? 1.f : 0.f) << "point " << j;
    // The first point is drawn inside the call, so the checks come before the frame step: pass 1
    // expects progress 0.1 with no time gone. Each frame of 0.03 s then adds one point. The line
    // is full in pass 10, and the frame after that runs the step and shows the marker.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_NEAR(Progress(), i / 10.f, 1e-6f) << "step " << i;
        EXPECT_EQ(PointValue(i - 1, "_PointActive"), 1.f);
        if (i < 10) {
            EXPECT_EQ(PointValue(i, "_PointActive"), 0.f);
        }
        EXPECT_EQ(steps, 0);
        EXPECT_FALSE(Marker(0)->ActiveSelf());
        StepReal(0.03f);
    }
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(Marker(0)->ActiveSelf());

    // Hiding resets the line, so the second drawing starts afresh. Its stage is 4 again, which
    // shows that allPass alone turns the points from ahead to behind.
    Normal().HideLine();
    Normal().ShowLineAni(4, {}, true);
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(PointValue(j, "_PointState"), 0.f) << "every point behind with allPass";
}

TEST_F(ChapterMapTest, AHideDuringTheDrawingRunsNoStepAndShowsNoMarker) {
    WriteMap(1, 1, 10);
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);
    ASSERT_TRUE(LoadMaps());
    int steps = 0;
    Normal().ShowLineAni(
        1, [&] { ++steps; }, false);
    StepReal(0.03f);
    StepReal(0.03f);

    Normal().HideLine();
    // Twenty frames are twice what the whole ten-point line needs, so a step still pending after
    // the hide would have run by now.
    for (int i = 0; i < 20; ++i)
        StepReal(0.03f);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(Marker(0)->ActiveSelf());
    EXPECT_EQ(Progress(), 0.f);
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(PointValue(j, "_PointActive"), 0.f);
}

TEST_F(ChapterMapTest, MarkersGrowWithTheirDistanceToTheCameraAndAPassedBossHasNone) {
    WriteMap(1, 1, 3);
    WriteMap(1, 2, 2); // opens with the boss win
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);
    ASSERT_TRUE(LoadMaps());
    // The pairs are distance and expected scale. The camera shares the marker's x and y, so the
    // distance is the z offset alone: from (10, 0, -90) to (10, 0, 0) it is 90, and the scale is
    // 2.
    const struct { float distance, scale; } cases[] = {{30.f, 1.f}, {90.f, 2.f}};
    for (const auto& c : cases) {
        camera->GetTransform().SetPosition(engine::Vector3(10.f, 0.f, -c.distance)); // stage 2 is at x 10
        // The scale is already set inside the call, while the marker is still hidden. Hiding the
        // line at the end of each pass lets the next call measure the new distance.
        Normal().ShowLineAni(1, {}, false);
        EXPECT_NEAR(Marker(0)->GetTransform().LocalScale().x, c.scale, 1e-5f) << c.distance;
        EXPECT_NEAR(Marker(0)->GetTransform().LocalScale().z, c.scale, 1e-5f) << c.distance;
        Normal().HideLine();
    }

    chapters.StagePass(1011);
    chapters.StagePass(1021);
    // The position still names chapter 1, so its map is built again as the current one, now with
    // its boss stage passed, and chapter 2 comes in as the next.
    ASSERT_TRUE(LoadMaps());
    EXPECT_TRUE(Line().m_BossIcon.empty());
}

TEST_F(ChapterMapTest, ABossWinRevealsANewMarkerAfterAPauseInRealTime) {
    WriteMap(1, 1, 3);
    WriteMap(1, 2, 2);
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);
    chapters.StagePass(1011);
    chapters.StagePass(1021);
    ASSERT_TRUE(LoadMaps());
    engine::Time::SetTimeScale(0.f);

    // PassBoss counts stages from one: stage 2 is the second point, at x 10.
    Normal().PassBoss(2);
    std::vector<engine::SpriteRenderer*> sprites =
        Line().GetGameObject().FindAllInChildren<engine::SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 1u);
    engine::GameObject& marker = sprites[0]->GetGameObject();
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_EQ(marker.GetTransform().Position(), engine::Vector3(10.f, 0.f, 0.f));
    EXPECT_EQ(sprites[0]->sharedMaterial->ShaderName(), "MyShader/SimpleCutoff");
    EXPECT_TRUE(marker.FindInChildren<engine::ParticleSystem>()->IsPlaying());
    // Each row steps on from the one before, so the times add up to 0, 0.15, 0.3, 0.5, 0.7, 0.9,
    // 1.1 and 1.3 s. The cutoff holds at 1 for 0.3 s, then falls evenly to 0.1 over 0.8 s, which
    // is 0.225 for every 0.2 s: 0.775, 0.55, 0.325, 0.1. The last row shows that it stays there.
    const struct {
        float step, cutoff;
    } cases[] = {{0.f, 1.f},    {0.15f, 1.f},   {0.15f, 1.f}, {0.2f, 0.775f},
                 {0.2f, 0.55f}, {0.2f, 0.325f}, {0.2f, 0.1f}, {0.2f, 0.1f}};
    for (const auto& c : cases) {
        // The first row runs no frame and so checks the value that PassBoss itself leaves behind.
        if (c.step > 0.f) StepReal(c.step);
        EXPECT_NEAR(Material(sprites[0], "_Cutoff"), c.cutoff, 1e-4f) << "after " << c.step;
    }
}

TEST_F(ChapterMapTest, MovingOnFliesTheCameraToTheNextChapterThenDrawsItsLineAndAnnouncesIt) {
    WriteMap(1, 1, 2);
    WriteMap(1, 2, 3, engine::Vector3(100.f, 0.f, 0.f));
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);
    ASSERT_TRUE(LoadMaps());
    // Events queued while loading are delivered and then wiped from the count, so what follows
    // counts only the moves.
    Events().DeliverQueued();
    m_MapEvents = 0;

    // Without a next line the move only takes the position.
    chapters.MoveNextChapter();
    StepReal(0.5f);
    Events().DeliverQueued();
    EXPECT_EQ(m_MapEvents, 0);
    EXPECT_EQ(CameraAt(), engine::Vector3(0.f, 30.f, -30.f));

    chapters.StagePass(1011);
    chapters.StagePass(1021); // chapter 2 opens
    ASSERT_TRUE(LoadMaps());
    ASSERT_NE(Normal().GetNext(), nullptr);
    // Kept to show that the map loaded as the next one becomes the current one itself, and is not
    // loaded a second time.
    BattleLineManager* next = Normal().GetNext();
    engine::Time::SetTimeScale(0.f);

    chapters.MoveNextChapter();
    // The position changes inside the call, well before the camera arrives. The current map
    // changes only on landing.
    EXPECT_EQ(Normal().m_SceneChapterIndex, 2);
    EXPECT_EQ(Normal().m_SceneStageIndex, 1);
    // The flight covers 100 units in x. In the first half the eased share is 4 * t^3 with t the
    // part of the 2 s gone: after 0.25 s t is 0.125, which gives 0.0078125 and x 0.78125. The
    // second half mirrors the first, so 1.5 s gives 1 - 4 * 0.25^3 = 0.9375 and x 93.75.
    const struct {
        float step, x;
    } flight[] = {{0.25f, 0.78125f}, {0.25f, 6.25f}, {0.5f, 50.f}, {0.5f, 93.75f}, {0.25f, 99.21875f}};
    for (const auto& f : flight) {
        for (float left = f.step; left > 1e-6f; left -= 0.25f)
            StepReal(0.25f);                   // a frame's step is at most a third of a second
        EXPECT_NEAR(CameraAt().x, f.x, 1e-3f); // in-out cubic over 2 s
        EXPECT_NE(Normal().GetCurrent(), next);
    }
    // The rows above add up to 1.75 s, so this frame completes the 2 s. The landing, the change of
    // map and the first point of the new line all fall into it.
    StepReal(0.25f);
    EXPECT_EQ(CameraAt(), engine::Vector3(100.f, 30.f, -30.f));
    EXPECT_EQ(Normal().GetCurrent(), next);
    EXPECT_NEAR(Progress(), 1.f / 3.f, 1e-6f) << "the new line draws from its first point";
    EXPECT_EQ(PointValue(0, "_PointState"), 1.f);
    // The event goes through the queue, so it reaches the counter only when delivered.
    Events().DeliverQueued();
    EXPECT_EQ(m_MapEvents, 1);
}

TEST_F(ChapterMapTest, AnUnloadedMenuSceneTakesItsLinesAlongUntilTheNextSceneControl) {
    WriteMap(1, 1, 2);
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);
    ASSERT_TRUE(LoadMaps());

    ASSERT_TRUE(World().UnloadScene("MainUIAnimTest"));
    m_Engine.Frames().Step();
    // The manager outlives the scene, so it must answer with null here and not with a pointer to
    // the destroyed map.
    EXPECT_EQ(Normal().GetCurrent(), nullptr);
    EXPECT_FALSE(chapters.BattleLineLoadComplet());

    BuildMenuScene();
    EXPECT_TRUE(LoadMaps());
    EXPECT_EQ(World().FindActive("ChapterMap_1_1"), &Line().GetGameObject());
}

TEST_F(ChapterMapTest, TheStageMarkerLoadsHiddenAndALaterSceneControlReplacesIt) {
    WriteArrowPrefab();
    WriteMap(1, 1, 2);
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);

    chapters.InitSceneCtrl();
    EXPECT_EQ(chapters.Arrow(), nullptr); // never inside the call
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return chapters.Arrow() != nullptr; }, 10));
    // A Ref turns false when its object is destroyed, which the wait below relies on. A plain
    // pointer could not tell.
    const engine::Ref<engine::GameObject> first = chapters.Arrow();
    EXPECT_EQ(first->Name(), "LevelArrow");
    EXPECT_FALSE(first->ActiveSelf());

    chapters.InitSceneCtrl();
    // Both halves are needed: the first marker may still be there right after the call, so a
    // marker being present does not yet prove that it is the new one.
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return chapters.Arrow() != nullptr && !first; }, 10));
    EXPECT_FALSE(chapters.Arrow()->ActiveSelf());
    EXPECT_EQ(World().FindActive("LevelArrow"), nullptr);
    EXPECT_EQ(World().FindActive("ChapterMap_1_1"), &Line().GetGameObject()) << "one map after two controls";
}

TEST_F(ChapterMapTest, AMissingStageMarkerIsReportedAndTheMapIsReadyAllTheSame) {
    WriteMap(1, 1, 2);
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);

    EXPECT_TRUE(LoadMaps());
    // The map can be ready before the marker's load has failed, so a few more frames give the
    // warning time to arrive. Exactly one is expected, since nothing else fails here.
    m_Engine.Frames().StepFrames(3);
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
    // Winning 1021 opens both the next normal chapter and the first difficult one. Each difficulty
    // keeps a position of its own, so scene 1 moves to 2-1 while scene 2 starts at 1-1.
    chapters.RecordSceneAllData();
    EXPECT_EQ(chapters.GetScene(1).m_SceneChapterIndex, 2);
    EXPECT_EQ(chapters.GetScene(1).m_SceneStageIndex, 1);
    EXPECT_EQ(chapters.GetScene(2).m_SceneChapterIndex, 1);
    EXPECT_EQ(chapters.GetScene(2).m_SceneStageIndex, 1);

    // With the newest reached stage passed, the player stands at the stage after it.
    chapters.GetUnlockChapterInfoDict(1).Find(1002)->get()->DBStageInfoList.clear();
    // With the stage list of chapter 2 emptied, the newest reached stage is 1021, which is passed.
    // The position becomes chapter 1, stage 2 + 1 = 3.
    chapters.RecordSceneAllData();
    EXPECT_EQ(chapters.GetScene(1).m_SceneChapterIndex, 1);
    EXPECT_EQ(chapters.GetScene(1).m_SceneStageIndex, 3);
}

TEST_F(ChapterMapTest, TheMarkerStandsOnTheNewestStageOfTheMapWithItsTitle) {
    WriteArrowPrefab();
    // An origin off zero shows that the marker is placed in world space: stage 2 is at x 4 + 10 =
    // 14 and z 6.
    WriteMap(1, 1, 2, engine::Vector3(4.f, 0.f, 6.f));
    BuildMenuScene();
    chapters.ChapterUnlock(1001, 1);
    chapters.StagePass(1011);
    ASSERT_TRUE(LoadMaps());
    ASSERT_TRUE(m_Engine.Frames().RunUntil([&] { return chapters.Arrow() != nullptr; }, 10));

    // The map refresh takes the position from the progress (1-2 is the newest stage) and, once the line
    // is drawn, places the marker on that stage's point with its title.
    chapters.UpDateSceneChapterProgress();
    EXPECT_EQ(chapters.GetCurrentSceneStageIndex(), 2);
    engine::GameObject* arrow = chapters.Arrow();
    EXPECT_FALSE(arrow->ActiveSelf());
    // Two points need two frames: the call draws the first, this frame the second, and the next
    // one ends the drawing and shows the marker.
    StepReal(0.03f);
    StepReal(0.03f);
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Position(), engine::Vector3(14.f, 0.f, 6.f));
    EXPECT_EQ(arrow->FindInChildren<engine::Text3D>()->text, "1-2");
    EXPECT_EQ(PointValue(0, "_PointState"), 0.f);
    EXPECT_EQ(PointValue(1, "_PointState"), 1.f);
    EXPECT_EQ(Normal().GetStagePos(3), engine::Vector3()) << "a stage without a point";

    // Switching the difficulty hides the marker.
    chapters.SwitchDiff(2);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(chapters.GetSelectDiff(), 2);
}

TEST_F(ChapterMapTest, TheSceneScriptShowsTheChapterAndTheDifficultysAmbienceAndLettering) {
    fw::LocalizationComponent& texts =
        World().CreateObject("Texts").AddComponent<fw::LocalizationComponent>();
    GameEntry::SetLocalization(&texts);
    texts.SetLanguage(fw::Language::English);
    engine::GameObject& root = World().CreateObject("SceneSetting");
    engine::GameObject& title = World().CreateObject("Title", &root.GetTransform());
    engine::Text3D& text = title.AddComponent<engine::Text3D>();
    engine::GameObject& font = World().CreateObject("Font", &root.GetTransform());
    engine::SpriteRenderer& lettering = font.AddComponent<engine::SpriteRenderer>();
    NavSceneSetting& setting = root.AddComponent<NavSceneSetting>();
    SceneChapterUpdate script;
    // "Title" and "Font" must be the names of the child objects made above. The script is filled
    // before it is handed to AddComponent.
    script.Load(nlohmann::json{{"m_ChapterTitle", "Title"},
                               {"chapterRender_Font", "Font"},
                               {"ambient", {"Normal.asset", "Hard.asset"}},
                               {"chapter_En_Simple", "en1"},
                               {"chapter_En_Hard", "en2"},
                               {"chapter_Tw_Simple", "tw1"},
                               {"chapter_Tw_Hard", "tw2"},
                               {"chapter_Cn_Simple", "cn1"},
                               {"chapter_Cn_Hard", "cn2"}});
    root.AddComponent<SceneChapterUpdate>(script);
    // The two difficulties stand at different chapters, so the title alone shows which one the
    // script read.
    chapters.GetScene(1).m_SceneChapterIndex = 2;
    chapters.GetScene(2).m_SceneChapterIndex = 1;

    const struct {
        int diff;
        fw::Language language;
        const char *title, *ambient, *sprite;
    } cases[] = {
        {1, fw::Language::English, "2", "Normal.asset", "en1"},
        {2, fw::Language::English, "1", "Hard.asset", "en2"},
        {2, fw::Language::ChineseSimplified, "1", "Hard.asset", "en2"}, // only a change of difficulty
        {1, fw::Language::ChineseSimplified, "2", "Normal.asset", "cn1"},
        {2, fw::Language::ChineseTraditional, "1", "Hard.asset", "tw2"},
        {1, fw::Language::German, "2", "Normal.asset", "tw2"}, // other languages keep the sprite
    };
    // The order of the cases matters, because each starts from what the last one left. The third
    // changes only the language and keeps en2. The sixth changes the difficulty, so the title and
    // ambience follow, but German has no lettering and tw2 stays from the fifth.
    for (const auto& c : cases) {
        chapters.m_SelectDiff = c.diff;
        texts.SetLanguage(c.language);
        m_Engine.Frames().Step();
        EXPECT_EQ(text.text, c.title) << c.diff << " " << c.sprite;
        EXPECT_EQ(setting.ambient, c.ambient) << c.diff << " " << c.sprite;
        EXPECT_EQ(lettering.sprite, c.sprite) << c.diff << " " << c.sprite;
    }
    // A description with a single ambience and none of the other keys is refused with an
    // exception.
    EXPECT_THROW(script.Load(nlohmann::json{{"ambient", {"Normal.asset"}}}), std::runtime_error);
}

} // namespace
} // namespace game::menutest
