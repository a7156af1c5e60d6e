// The camera rig: it takes the live virtual camera of the highest priority and places its camera from
// the shot's follow point, framing distance, rotation, confiner and field of view.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/Camera.h"
#include "engine/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

// Puts Camera and CameraRig on one object and keeps plain pointers to them and to the target. The
// world inside h owns the objects, so the pointers are good only as long as the RigWorld.
struct RigWorld {
    RigWorld() {
        GameObject& cameraGo = h.world.CreateObject("Main Camera");
        camera = &cameraGo.AddComponent<Camera>();
        rig = &cameraGo.AddComponent<CameraRig>();
        GameObject& targetGo = h.world.CreateObject("Squad");
        target = &targetGo.GetTransform();
    }
    VirtualCamera& Shot(const char* name, int priority) {
        GameObject& go = h.world.CreateObject(name);
        VirtualCamera& v = go.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        v.SetFollow(target);
        v.SetHasFraming(true);
        // Zero damping puts the camera in its final place within one step, which lets the tests
        // compare exact positions.
        v.SetDamping({0.f, 0.f, 0.f});
        return v;
    }
    enginetest::EngineHarness h;
    Camera* camera = nullptr;
    CameraRig* rig = nullptr;
    Transform* target = nullptr;
};

} // namespace

TEST(CameraRigTest, TheCameraStandsTheFramingDistanceBehindTheFollowPointAlongTheShot) {
    RigWorld w;
    VirtualCamera& shot = w.Shot("Battle", 10);
    shot.SetDistance(10.f);
    shot.SetFieldOfView(40.f);
    shot.GetTransform().SetEulerAngles({90.f, 90.f, 0.f}); // looking straight down, yaw 90
    w.target->SetPosition({2.f, 0.f, 3.f});
    w.h.frames.Step();
    EXPECT_EQ(w.rig->Live(), &shot);
    // A pitch of 90 looks along -y, so ten units behind the follow point (2, 0, 3) means ten units
    // above it: (2, 10, 3).
    EXPECT_NEAR((w.camera->GetTransform().Position() - Vector3(2.f, 10.f, 3.f)).Magnitude(), 0.f, 1e-4f);
    EXPECT_NEAR(w.camera->GetTransform().EulerAngles().y, 90.f, 1e-3f);
    EXPECT_FLOAT_EQ(w.camera->FieldOfView(), 40.f);

    // The confiner keeps the follow point inside its volume; switched off, it does not.
    GameObject& volumeGo = w.h.world.CreateObject("CM_Volume_0");
    BoxCollider& volume = volumeGo.AddComponent<BoxCollider>();
    // The box is centred on the origin and reaches from -2 to 2 on each axis. The target at (9, 0,
    // -1) is held to (2, 0, -1), and the framing distance is added afterwards. The camera at y =
    // 10 may thus stand outside the volume.
    volume.SetSize({4.f, 4.f, 4.f});
    shot.SetHasConfiner(true);
    shot.SetConfinerVolume(&volume);
    w.target->SetPosition({9.f, 0.f, -1.f});
    w.h.frames.Step();
    EXPECT_NEAR((w.camera->GetTransform().Position() - Vector3(2.f, 10.f, -1.f)).Magnitude(), 0.f, 1e-4f);
    // The volume stays assigned; the switch alone returns the follow point to x = 9.
    shot.SetConfinerEnabled(false);
    w.h.frames.Step();
    EXPECT_NEAR((w.camera->GetTransform().Position() - Vector3(9.f, 10.f, -1.f)).Magnitude(), 0.f, 1e-4f);
}

TEST(CameraRigTest, TheHighestPriorityWinsAndATieGoesToTheOneEnabledLast) {
    RigWorld w;
    VirtualCamera& low = w.Shot("Low", 5);
    VirtualCamera& high = w.Shot("High", 20);
    // Created after High with the same priority, so it is also the one enabled last and wins the
    // first step.
    VirtualCamera& tie = w.Shot("Tie", 20);
    w.h.frames.Step();
    EXPECT_EQ(w.rig->Live(), &tie);
    // Switching off and on again makes High the most recently enabled of the two at 20, which
    // turns the tie around.
    high.SetEnabled(false);
    high.SetEnabled(true);
    w.h.frames.Step();
    EXPECT_EQ(w.rig->Live(), &high);
    // Two ways to leave the contest: an inactive object and a disabled component. With both shots
    // at 20 gone, priority 5 is enough.
    high.GetGameObject().SetActive(false);
    tie.SetEnabled(false);
    w.h.frames.Step();
    EXPECT_EQ(w.rig->Live(), &low);
}

TEST(CameraRigTest, AnAuthoredFollowObjectIsFoundByNameWhenTheShotStarts) {
    RigWorld w;
    GameObject& pointGo = w.h.world.CreateObject("LookatPoint");
    pointGo.GetTransform().SetPosition({4.f, 0.f, -2.f});
    GameObject& go = w.h.world.CreateObject("CM vcam1");
    go.GetTransform().SetEulerAngles({90.f, 0.f, 0.f});
    VirtualCamera& shot = go.AddComponent<VirtualCamera>();
    // The JSON carries only the name of the follow object; the name is looked up when the shot
    // starts, during the step below.
    shot.Load(
        nlohmann::json::parse(R"({"follow":"LookatPoint","framing":{"distance":10,"damping":[0,0,0]}})"));
    // A name nobody carries leaves the shot on its own place, with a warning naming both.
    GameObject& lostGo = w.h.world.CreateObject("Lost");
    VirtualCamera& lost = lostGo.AddComponent<VirtualCamera>();
    // The position check below also requires the first shot, loaded without a priority, to win
    // over this one at 1.
    lost.Load(nlohmann::json::parse(R"({"follow":"Nowhere","priority":1})"));
    engine::MemorySink log;
    // The sink has to be in place before the step, since that is when the missing name is
    // reported.
    engine::ScopedSink sink(log);
    w.h.frames.Step();
    EXPECT_EQ(shot.Follow(), &pointGo.GetTransform());
    EXPECT_NEAR((w.camera->GetTransform().Position() - Vector3(4.f, 10.f, -2.f)).Magnitude(), 0.f, 1e-4f);
    EXPECT_EQ(lost.Follow(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Lost finds no object \"Nowhere\""));
    // Moving the point moves the camera.
    pointGo.GetTransform().SetPosition({-3.f, 0.f, 5.f});
    // No second lookup is involved: the shot holds the point's transform and reads its position
    // again in this frame.
    w.h.frames.Step();
    EXPECT_NEAR((w.camera->GetTransform().Position() - Vector3(-3.f, 10.f, 5.f)).Magnitude(), 0.f, 1e-4f);
}
