#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Camera.h"
#include "engine/Screen.h"

using namespace engine;
using namespace enginetest;

TEST(CameraProjection, WorldViewportAndScreenRoundTrip) {
    EngineHarness h;
    Screen screen(1080, 1920);
    Camera& cam = h.world.CreateObject("Cam").AddComponent<Camera>();
    cam.SetFieldOfView(90.f);
    EXPECT_NEAR(cam.Aspect(), 1080.f / 1920.f, 1e-6);

    Vector3 centre = cam.WorldToViewport(Vector3(0, 0, 10));
    EXPECT_NEAR(centre.x, 0.5f, 1e-5);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5);
    EXPECT_NEAR(centre.z, 10.f, 1e-5);
    // fov 90: at distance 10 the top edge is 10 up; y grows upward.
    EXPECT_NEAR(cam.WorldToViewport(Vector3(0, 10, 10)).y, 1.f, 1e-5);
    Vector3 s = cam.WorldToScreen(Vector3(2, -3, 7));
    Vector3 back = cam.ScreenToWorld(s);
    EXPECT_NEAR(back.x, 2.f, 1e-4);
    EXPECT_NEAR(back.y, -3.f, 1e-4);
    EXPECT_NEAR(back.z, 7.f, 1e-4);

    cam.GetTransform().SetPosition(Vector3(0, 5, 0));
    cam.GetTransform().SetEulerAngles(Vector3(90, 0, 0)); // looking straight down
    Ray ray = cam.ScreenRay(Vector2(540, 960));
    EXPECT_NEAR(ray.direction.y, -1.f, 1e-5);

    cam.SetOrthographic(true);
    cam.SetOrthoSize(5.f);
    EXPECT_NEAR(cam.WorldToViewport(Vector3(0, 0, 0)).y, 0.5f, 1e-5);
    // Looking down, the camera's up is world +z; orthoSize is half the view height.
    EXPECT_NEAR(cam.WorldToViewport(Vector3(0, 0, 5)).y, 1.f, 1e-5);
    EXPECT_NEAR(cam.WorldToViewport(Vector3(0, 0, 5)).z, 5.f, 1e-5);
}

TEST(CameraProjection, MainIsFirstEnabledCameraWithMainFlag) {
    EngineHarness h;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& ui = h.world.CreateObject("UICamera").AddComponent<Camera>();
    Camera& first = h.world.CreateObject("Main1").AddComponent<Camera>();
    Camera& second = h.world.CreateObject("Main2").AddComponent<Camera>();
    first.SetMain(true);
    second.SetMain(true);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)ui;
}

TEST(CameraProjection, MainFollowsCamerasMadeDestroyedClonedAndMovedUnderInactiveParents) {
    EngineHarness h;
    GameObject& holder = h.world.CreateObject("Holder");
    Camera& cam = h.world.CreateObject("Main").AddComponent<Camera>();
    cam.SetMain(true);
    EXPECT_EQ(Camera::Main(), &cam);

    // Under an inactive parent it is not main; back under an active one it is again.
    holder.SetActive(false);
    cam.GetTransform().SetParent(&holder.GetTransform(), false);
    EXPECT_EQ(Camera::Main(), nullptr);
    holder.SetActive(true);
    EXPECT_EQ(Camera::Main(), &cam);

    // A clone made before the original is destroyed comes second in the walk; alone, it is main.
    GameObject& copy = h.world.Instantiate(cam.GetGameObject());
    Camera* cloned = copy.GetComponent<Camera>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(Camera::Main(), &cam);
    h.world.Destroy(&cam.GetGameObject());
    EXPECT_EQ(Camera::Main(), cloned);
    h.frames.Step();
    EXPECT_EQ(Camera::Main(), cloned);

    // A camera removed from its object, and one whose main flag is cleared, are not main.
    cloned->SetMain(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    cloned->SetMain(true);
    h.world.Destroy(cloned);
    EXPECT_EQ(Camera::Main(), nullptr);
}
