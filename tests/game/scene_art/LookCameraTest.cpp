// The billboard turns its object to the main camera's facing in every late update, and keeps its
// rotation while there is no main camera.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/math/Quaternion.h"
#include "game/scene_art/LookCamera.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

TEST(LookCameraTest, TheObjectFacesTheWayTheMainCameraLooksAfterEachFrame) {
    combattest::CombatHarness h;
    engine::GameObject& title = h.engine.GetWorld().CreateObject("StageTitle");
    title.GetTransform().SetRotation(engine::Quaternion::Euler(0.f, 10.f, 0.f));
    title.AddComponent<LookCamera>();
    const engine::Vector3 before = title.GetTransform().Forward();
    h.Step();
    EXPECT_NEAR(title.GetTransform().Forward().x, before.x, 1e-5f) << "no main camera: the rotation stays";
    EXPECT_NEAR(title.GetTransform().Forward().z, before.z, 1e-5f);

    engine::GameObject& eye = h.engine.GetWorld().CreateObject("MainCamera");
    eye.AddComponent<engine::Camera>().SetMain(true);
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

} // namespace
} // namespace game
