// The billboard turns its object to the main camera's facing in every late update, and keeps its
// rotation while there is no main camera; the stage marker's title built on it shows, switches its look
// and writes its title.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "game/scene_art/LookCamera.h"
#include "game/scene_art/StageArrowTitle.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

TEST(LookCameraTest, TheObjectFacesTheWayTheMainCameraLooksAfterEachFrame) {
    combattest::CombatHarness h;
    engine::GameObject& title = h.engine.GetWorld().CreateObject("StageTitle");
    title.GetTransform().SetRotation(engine::Quaternion::Euler(0.f, 10.f, 0.f));
    title.AddComponent<LookCamera>();
    // Taken before the first frame, so it holds the authored 10 degree yaw. A billboard that reset
    // the rotation when it finds no camera would move x and z away from these values.
    const engine::Vector3 before = title.GetTransform().Forward();
    h.Step();
    EXPECT_NEAR(title.GetTransform().Forward().x, before.x, 1e-5f) << "no main camera: the rotation stays";
    EXPECT_NEAR(title.GetTransform().Forward().z, before.z, 1e-5f);

    engine::GameObject& eye = h.engine.GetWorld().CreateObject("MainCamera");
    // This camera appears only after the title has already run a frame without one, so the
    // billboard cannot settle the lookup once at its start.
    eye.AddComponent<engine::Camera>().SetMain(true);
    // The 20 degree pitch makes the y check meaningful, and the second yaw shows that the title
    // keeps following after it has turned once.
    for (float yaw : {35.f, -120.f}) {
        eye.GetTransform().SetRotation(engine::Quaternion::Euler(20.f, yaw, 0.f));
        h.Step();
        const engine::Vector3 want = eye.GetTransform().Forward();
        const engine::Vector3 got = title.GetTransform().Forward();
        EXPECT_NEAR(got.x, want.x, 1e-4f) << yaw;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << yaw;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << yaw;
    }
}

TEST(LookCameraTest, TheStageTitleStandsAboveItsPointAndSwitchesItsLook) {
    combattest::CombatHarness h;
    engine::World& world = h.engine.GetWorld();
    engine::GameObject& marker = world.CreateObject("LevelArrow");
    for (const char* child : {"Normal", "Boss", "Text"})
        world.CreateObject(child, &marker.GetTransform());
    engine::Text3D& text =
        marker.GetTransform().FindPath("Text")->GetGameObject().AddComponent<engine::Text3D>();
    engine::Animator& animator = marker.AddComponent<engine::Animator>();
    // The fields name their objects as text, while the checks below use m_Normal and m_Boss as
    // objects, so the three children have to exist under the marker.
    StageArrowTitle fields;
    fields.Load(nlohmann::json{{"m_Normal", "Normal"}, {"m_Boss", "Boss"}, {"m_StageTitle", "Text"}});
    StageArrowTitle& title = marker.AddComponent<StageArrowTitle>(fields);
    // Starts inactive, so the check after Show proves that Show itself activates the marker.
    marker.SetActive(false);

    // The point goes in with y = 0 and the marker stands at y = 1.3: Show lifts it by 1.3 and
    // passes x, z and the scale through unchanged.
    title.Show({engine::Vector3(1.f, 0.f, 2.f), engine::Vector3(2.f, 2.f, 2.f)});
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_EQ(marker.GetTransform().Position(), engine::Vector3(1.f, 1.3f, 2.f));
    EXPECT_EQ(marker.GetTransform().LocalScale(), engine::Vector3(2.f, 2.f, 2.f));
    // No frame is stepped in this test, so the trigger, like each effect below, has to come from
    // the call itself.
    EXPECT_TRUE(animator.GetTrigger("open"));
    title.SwitchToBoss();
    EXPECT_FALSE(title.m_Normal->ActiveSelf());
    EXPECT_TRUE(title.m_Boss->ActiveSelf());
    title.SwitchToNormal();
    EXPECT_TRUE(title.m_Normal->ActiveSelf());
    EXPECT_FALSE(title.m_Boss->ActiveSelf());
    title.SetTitle("1-2");
    EXPECT_EQ(text.text, "1-2");
    title.CloseAni();
    EXPECT_TRUE(animator.GetTrigger("close"));
    title.Hide();
    EXPECT_FALSE(marker.ActiveSelf());
}

} // namespace
} // namespace game
