// The battle scene set up from the scene configuration: triggers, models with their colliders and
// obstacles, the look and weather, and the battle camera.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/VirtualCamera.h"
#include "engine/math/Ease.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/data/sceneconfig/ScenePreset.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/cameras/LookatPoint.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;

// A small arena built on the naming scheme the manager goes by: a model X has its collider on an
// object X_Collider and its obstacle on X_Obstacle, both at the top of the scene and not below the
// model.
struct SceneRig {
    SceneRig() {
        engine::World& world = h.engine.GetWorld();
        engine::GameObject& triggers = world.CreateObject("触发器");
        // Both triggers begin switched on and only T1 is listed in the configuration, so the test
        // can tell switching off from leaving alone.
        for (const char* name : {"T1", "T2"})
            Make(name, &triggers).AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        engine::GameObject& colliders = world.CreateObject("碰撞体");
        wall = &Make("Wall", &colliders);
        // A mesh below the wall with a collider object of its own name, to check that the
        // colliders of child meshes are switched along with the wall.
        Make("Brick", wall).AddComponent<engine::MeshRenderer>();
        wall->SetActive(false); // an arena wall, up only for the boss fight
        Make("Wall_Collider").AddComponent<engine::BoxCollider>();
        Make("Brick_Collider").AddComponent<engine::BoxCollider>();
        Make("Wall_Obstacle").AddComponent<engine::NavObstacle>();
        Make("Gate").AddComponent<engine::MeshRenderer>();
        Make("Gate_Collider").AddComponent<engine::BoxCollider>();
        engine::GameObject& camera = Make("CM vcam");
        camera.SetTag("VirtualCamera");
        vcam = &camera.AddComponent<engine::VirtualCamera>();
        // The camera test relies on these numbers: 50 comes back as the initial field of view, the
        // distance 12 is where the zoom starts, and the pitch of 40 must survive the placement.
        vcam->SetFieldOfView(50.f);
        vcam->SetHasConfiner(true);
        vcam->SetHasFraming(true);
        vcam->SetDistance(12.f);
        camera.GetTransform().SetEulerAngles({40.f, 0.f, 0.f});
        point = &Make("LookatPoint").AddComponent<LookatPoint>();
        style = &Make("Style").AddComponent<StyleScenesSetting>();
        // The only confiner volume of the scene. Its suffix is the text GetCameraBox gives for a
        // placement, so placements with any other text find no volume.
        volume = &Make("CM_Volume_0").AddComponent<engine::BoxCollider>();
        config.sceneName = "Chapter01";
        config.triggerNameList = {"T1"};
        // "Nowhere" has no object, so that the error for an unknown model is logged; "Wall" exists
        // but is inactive.
        config.modeNameList = {"Wall", "Gate", "Nowhere"};
    }
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return h.engine.GetWorld().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    // Finds active objects only, so null for an object the rig has created means that it was
    // switched off.
    engine::GameObject* Find(const std::string& name) { return h.engine.GetWorld().FindActive(name); }
    // The object must exist and be active, as the result of Find is used unchecked. The manager
    // switches the collider component and leaves its object active, so the state can still be read
    // afterwards.
    bool ColliderOn(const std::string& name) {
        return Find(name)->GetComponent<engine::BoxCollider>()->Enabled();
    }

    BattleHarness h;
    SaveBaseConfigInfo config;
    engine::GameObject* wall = nullptr;
    engine::VirtualCamera* vcam = nullptr;
    LookatPoint* point = nullptr;
    StyleScenesSetting* style = nullptr;
    engine::BoxCollider* volume = nullptr;
    // A singleton that outlives the rig, which is why the tests end with Clear: otherwise it would
    // keep state from objects that are gone.
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
};

TEST(SceneStuffTest, OnlyListedTriggersStayOnAndModelsGoWithTheirCollidersAndObstacles) {
    SceneRig rig;
    rig.stuff.Init(rig.config);
    rig.stuff.StageTriggerConfig();
    EXPECT_TRUE(rig.ColliderOn("T1"));
    EXPECT_FALSE(rig.ColliderOn("T2")) << "an unlisted trigger is switched off although it was on";

    rig.stuff.SceneModelConfig();
    EXPECT_EQ(rig.Find("Gate"), nullptr) << "a model at the top is switched off";
    EXPECT_FALSE(rig.ColliderOn("Gate_Collider"));
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "未找到model：Nowhere"));

    // The inactive wall is found only below "碰撞体", and switched like a model at the top.
    rig.config.bossWarInfo.closeIntersectionNameList = {"Wall"};
    // Init is called again after each change to the configuration, so that the manager works with
    // the new lists.
    rig.stuff.Init(rig.config);
    // The colliders and the obstacle are switched off by hand first, so finding them on afterwards
    // can only be the work of CloseIntersection.
    rig.Find("Wall_Collider")->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    rig.Find("Brick_Collider")->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    rig.Find("Wall_Obstacle")->GetComponent<engine::NavObstacle>()->SetEnabled(false);
    // Works in the opposite direction to SceneModelConfig above: there the listed Gate went off
    // with its collider, here the listed Wall comes up with its colliders and its obstacle.
    rig.stuff.CloseIntersection();
    EXPECT_TRUE(rig.wall->ActiveSelf());
    EXPECT_TRUE(rig.ColliderOn("Wall_Collider"));
    EXPECT_TRUE(rig.ColliderOn("Brick_Collider")) << "the colliders of the meshes below it too";
    EXPECT_TRUE(rig.Find("Wall_Obstacle")->GetComponent<engine::NavObstacle>()->Enabled());
    rig.stuff.Clear();
}

TEST(SceneStuffTest, TheCameraIsPlacedAtTheLookAtPointAndConfinedToItsPlacementsVolume) {
    // A static mapping that needs no scene. The text is the suffix of the volume's name, so
    // STRAIGHT_LEFT leads to CM_Volume_0 and RIGHT to CM_Volume_270.
    EXPECT_EQ(BattleSceneStuffManager::GetCameraBox(CameraPosType::STRAIGHT_LEFT), "0");
    EXPECT_EQ(BattleSceneStuffManager::GetCameraBox(CameraPosType::FORT), "180");
    EXPECT_EQ(BattleSceneStuffManager::GetCameraBox(CameraPosType::LEFT), "90");
    EXPECT_EQ(BattleSceneStuffManager::GetCameraBox(CameraPosType::RIGHT), "270");
    SceneRig rig;
    rig.config.cameraPosType = CameraPosType::STRAIGHT_LEFT;
    rig.stuff.Init(rig.config);
    EXPECT_FLOAT_EQ(rig.stuff.InitFOV(), 50.f);
    // The point goes two ways: BattleManager reports it at once as the main role's point, and
    // SetCameraProperty then places the virtual camera there.
    rig.stuff.SetLookAtPoint({3.f, 0.f, 4.f});
    EXPECT_EQ(BattleManager::Instance().GetMainRolePoint(), (engine::Vector3{3.f, 0.f, 4.f}));
    rig.stuff.SetCameraProperty();
    EXPECT_EQ(rig.vcam->ConfinerVolume(), rig.volume) << "STRAIGHT_LEFT uses CM_Volume_0";
    EXPECT_EQ(rig.vcam->GetTransform().Position(), (engine::Vector3{3.f, 0.f, 4.f}));
    EXPECT_NEAR(rig.vcam->GetTransform().EulerAngles().x, 40.f, 1e-3f) << "the pitch is kept";

    // Zooming switches the confiner off and moves the framing in unscaled time, even while paused.
    rig.h.engine.Frames().SetTimeScale(0.f);
    // The second argument is a change and not a target: the distance goes from 12 by -4 to 8.
    rig.stuff.ZoomCamera(0.5f, -4.f, static_cast<int>(engine::Ease::Linear));
    EXPECT_FALSE(rig.vcam->ConfinerEnabled());
    // Enough frames to outlast the half second of the zoom, so the final distance is checked and
    // not one along the way.
    rig.h.Step(40);
    EXPECT_NEAR(rig.vcam->Distance(), 8.f, 1e-4f);
    rig.h.engine.Frames().SetTimeScale(1.f);

    rig.config.cameraPosType = CameraPosType::RIGHT; // no CM_Volume_270 in this scene
    rig.stuff.Init(rig.config);
    rig.stuff.SetCameraProperty();
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "没有找到 CM_Volume_270对象"));
    rig.stuff.Clear();
}

TEST(SceneStuffTest, ACommonLookTakesEitherPresetButTheBossWarNeedsBoth) {
    SceneRig rig;
    auto weather = std::make_shared<IWeather>("Assets/GameMain/Configs/Presets/Weather_Rain.asset");
    rig.config.weatherInfo.artType = SceneStyle::Night;
    rig.config.weatherInfo.iWeather = weather;
    rig.config.weatherInfo.openWeather = true;
    // The copy is made before the look is changed, so the boss war has the same weather preset and
    // differs only in its style, Dusk. That difference shows which of the two configurations was
    // applied.
    rig.config.bossWarInfo.weatherInfo = rig.config.weatherInfo;
    rig.config.bossWarInfo.weatherInfo.artType = SceneStyle::Dusk;
    rig.stuff.Init(rig.config);
    rig.stuff.SetStyleScenesSetting();
    ASSERT_EQ(rig.style->History().size(), 1u) << "the style object is missing, the weather object applies";
    EXPECT_EQ(rig.style->History()[0].kind, StyleScenesSetting::Applied::Kind::WeatherObject);
    EXPECT_TRUE(rig.style->History()[0].weatherStart);
    rig.stuff.SetBossWarStyleScenesSetting();
    ASSERT_EQ(rig.style->History().size(), 2u);
    // With only the weather preset given, the boss war falls back to the style named by the enum,
    // while the common look above made use of that single preset.
    EXPECT_EQ(rig.style->History()[1].kind, StyleScenesSetting::Applied::Kind::StyleByEnum);
    EXPECT_EQ(rig.style->History()[1].style, SceneStyle::Dusk) << "one preset is not enough for the boss war";
    rig.stuff.Clear();
    // The manager must let go of the style component, which belongs to the rig's world and ends
    // with it.
    EXPECT_EQ(rig.stuff.StyleSetting(), nullptr);
}

} // namespace
} // namespace game
