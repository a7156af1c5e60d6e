// The cameras that draw into textures: the projector's shadow camera and its trailing, the snow-track
// camera built once at the first snowy weather on the look-at point, the decal camera and keywords, and
// whether a renderer is seen.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Projector.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/math/Quaternion.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/cameras/LookatPoint.h"
#include "game/scene_art/render/RenderTargets.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

// The clip planes matter to the callers: the shadow camera is expected to have the same 0.5 and
// 300, and the visibility test places an object at 400 to be beyond the far one.
engine::Camera& MainCamera(combattest::CombatHarness& h) {
    engine::Camera& cam = h.engine.GetWorld().CreateObject("Main Camera").AddComponent<engine::Camera>();
    cam.SetMain(true);
    cam.SetNear(0.5f);
    cam.SetFar(300.f);
    return cam;
}

// One frame is enough for the whole setup. The texture is made to the requested size, projector
// and camera both get it, and the object is moved to its target.
TEST(ProjectorShadowTest, TheShadowCameraDrawsTheCastersIntoTheProjectedTextureAndTrailsItsTarget) {
    combattest::CombatHarness h;
    MainCamera(h);
    engine::World& world = h.engine.GetWorld();
    engine::GameObject& squad = world.CreateObject("Squad");
    engine::GameObject& go = world.CreateObject("Shadow");
    // Kept inactive while the components are added and their fields filled in, so that they wake
    // at SetActive(true) below with all of their settings in place.
    go.SetActive(false);
    // A quarter turn about x points the forward axis straight down, (0, -1, 0), which the position
    // check at the end builds on.
    go.GetTransform().SetRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
    engine::Projector& projector = go.AddComponent<engine::Projector>();
    projector.material = std::make_shared<engine::Material>("Projector/Shadow");
    ProjectorShadow& shadow = go.AddComponent<ProjectorShadow>();
    shadow.mRenderTexSize = 256;
    shadow.mProjectorSize = 7.f;
    shadow.mLayerCaster = engine::Layers::Bit(9);
    shadow.mLayerIgnoreReceiver = engine::Layers::Bit(5);
    shadow.mFollowObj = &squad.GetTransform();
    go.SetActive(true);
    // The target moves only after the shadow has been switched on, so the final position shows
    // that it is followed and not just read once on waking.
    squad.GetTransform().SetPosition({3.f, 0.f, 4.f});
    h.Step();

    ASSERT_NE(shadow.mShadowRT, nullptr);
    const engine::RenderTexture& rt = *shadow.mShadowRT;
    EXPECT_EQ(rt.name, "ShadowShadowRT");
    EXPECT_EQ(rt.width, 256);
    EXPECT_EQ(rt.height, 256);
    EXPECT_EQ(rt.depth, 0);
    EXPECT_EQ(rt.format, engine::RenderTextureFormat::R8);
    EXPECT_EQ(rt.antiAliasing, 1);
    EXPECT_EQ(rt.filterMode, engine::FilterMode::Bilinear);
    EXPECT_EQ(rt.wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_TRUE(projector.orthographic);
    // Twice the mProjectorSize of 7. The camera below has to have the same 14, or the shadow would
    // be projected at another scale than it was drawn.
    EXPECT_FLOAT_EQ(projector.orthographicSize, 14.f);
    EXPECT_EQ(projector.ignoreLayers, engine::Layers::Bit(5));
    EXPECT_EQ(projector.material->GetTexture("_ShadowTex"), "ShadowShadowRT");

    const engine::Camera* cam = shadow.mShadowCam.Get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->ClearMode(), engine::CameraClearMode::SolidColor);
    // All channels are cleared to zero, so the texture holds something else only where a caster
    // was drawn.
    EXPECT_EQ(cam->Background(), (engine::Color{0.f, 0.f, 0.f, 0.f}));
    EXPECT_TRUE(cam->Orthographic());
    EXPECT_FLOAT_EQ(cam->OrthoSize(), 14.f);
    EXPECT_FLOAT_EQ(cam->Depth(), -100.f);
    EXPECT_FLOAT_EQ(cam->Near(), 0.5f);
    EXPECT_FLOAT_EQ(cam->Far(), 300.f);
    EXPECT_EQ(cam->targetTexture, shadow.mShadowRT);
    EXPECT_EQ(cam->CullingMask(), engine::Layers::Bit(9));
    EXPECT_EQ(cam->ReplacementShader(), "ProjectorShadow/ShadowCaster");
    EXPECT_EQ(cam->ReplacementTag(), "RenderType");
    // The target is at (3, 0, 4); going back 50 along (0, -1, 0) gives (3, 50, 4).
    const engine::Vector3 at = go.GetTransform().Position();
    EXPECT_NEAR(at.x, 3.f, 1e-4f);
    EXPECT_NEAR(at.y, 50.f, 1e-4f) << "50 units back along the downward forward axis";
    EXPECT_NEAR(at.z, 4.f, 1e-4f);
}

// A world with a main camera, a scene style and a look-at object, built in the order of the
// members, so all three exist before the track component is added in the constructor's body.
struct SnowRig {
    combattest::CombatHarness h;
    engine::Camera& main = MainCamera(h);
    StyleScenesSetting& style =
        h.engine.GetWorld().CreateObject("SceneStyle").AddComponent<StyleScenesSetting>();
    engine::GameObject& point = h.engine.GetWorld().CreateObject("LookatPoint");
    TrackCameraSetting* track = nullptr;

    explicit SnowRig(bool withLookatPoint) {
        // Switched on beforehand, so that finding it off later proves that the component did it.
        engine::ShaderGlobals::Current().EnableKeyword("TRACK_ON");
        point.GetTransform().SetPosition({1.f, 2.f, 3.f});
        // Added before the track component and only on request; without it the snow has no point
        // to build its camera on.
        if (withLookatPoint) point.AddComponent<LookatPoint>();
        track = &point.AddComponent<TrackCameraSetting>();
        h.Step();
    }
    // Counts the direct children by name, so a second camera built by mistake would be noticed,
    // which a look at the component's own pointer would not show.
    int TrackCameras() const {
        int count = 0;
        for (const engine::Transform* child : point.GetTransform().Children())
            if (child->GetGameObject().Name() == "TrackCamera") ++count;
        return count;
    }
};

// Nothing has invoked the snow event yet. The texture already exists at this stage, while the
// camera that is to draw into it does not.
TEST(TrackCameraSettingTest, EnablingHidesTheTrackLayerAndTurnsTracksOffUntilItSnows) {
    SnowRig rig(true);
    const engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();
    EXPECT_FALSE(globals.IsKeywordEnabled("TRACK_ON"));
    // The main camera must leave this layer out, since the track camera is the one that draws it.
    EXPECT_FALSE(engine::Layers::Contains(rig.main.CullingMask(), engine::Layers::IndexOf("TrackLayer")));
    ASSERT_NE(rig.track->trackRT, nullptr);
    EXPECT_EQ(rig.track->trackRT->name, "TrackRT");
    EXPECT_EQ(rig.track->trackRT->width, 1024);
    EXPECT_EQ(rig.track->trackRT->format, engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(TrackCameraSetting::Instance(), rig.track);
    EXPECT_EQ(rig.TrackCameras(), 0);
}

TEST(TrackCameraSettingTest, TheFirstSnowBuildsOneLookDownCameraOnTheLookatPointAndPublishesTheTracks) {
    SnowRig rig(true);
    // Changed after the component was enabled and still used, both for the camera's size and for
    // _CamScale, so the value is not fixed on enabling.
    rig.track->CameraSize = 12.f;
    rig.style.SnowEvent.Invoke("SnowEvent");
    // The second event must find the camera of the first one; the count of 1 below would otherwise
    // be 2.
    rig.style.SnowEvent.Invoke("SnowEvent");
    rig.h.Step();
    const engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();
    EXPECT_TRUE(rig.track->isSnow);
    EXPECT_TRUE(globals.IsKeywordEnabled("TRACK_ON"));
    ASSERT_EQ(rig.TrackCameras(), 1);
    const engine::Camera* cam = rig.track->tracklCam.Get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->GetGameObject().Name(), "TrackCamera");
    EXPECT_EQ(cam->CullingMask(), engine::Layers::Mask("TrackLayer"));
    EXPECT_TRUE(cam->Orthographic());
    EXPECT_FLOAT_EQ(cam->OrthoSize(), 12.f);
    EXPECT_FLOAT_EQ(cam->Depth(), -100.f);
    // A negative near plane lets the orthographic camera draw what lies up to 2 units behind it,
    // which is above it as it looks down.
    EXPECT_FLOAT_EQ(cam->Near(), -2.f);
    EXPECT_FLOAT_EQ(cam->Far(), 90.f);
    EXPECT_EQ(cam->targetTexture, rig.track->trackRT);
    EXPECT_NEAR(cam->GetTransform().Forward().y, -1.f, 1e-5f) << "looking down";
    EXPECT_FLOAT_EQ(globals.GetFloat("_CamScale"), 12.f);
    EXPECT_EQ(globals.GetTexture("_TrackTex"), "TrackRT");
    // The position of the look-at object as the rig placed it, with w at 0.
    EXPECT_EQ(globals.GetVector("_CamPos"), (engine::Vector4{1.f, 2.f, 3.f, 0.f}));
}

// The weather is still noted in isSnow, but the camera, the texture and the keyword all depend on
// the look-at point, so none of them follows.
TEST(TrackCameraSettingTest, SnowWithoutALookatPointBuildsNothingAndLeavesTracksOff) {
    SnowRig rig(false);
    // Cleared first, so that a texture published in spite of the missing point would be noticed.
    engine::ShaderGlobals::Current().SetTexture("_TrackTex", "");
    rig.style.SnowEvent.Invoke("SnowEvent");
    rig.h.Step();
    EXPECT_TRUE(rig.track->isSnow);
    EXPECT_FALSE(engine::ShaderGlobals::Current().IsKeywordEnabled("TRACK_ON"));
    EXPECT_EQ(rig.TrackCameras(), 0);
    EXPECT_EQ(engine::ShaderGlobals::Current().GetTexture("_TrackTex"), "");

    // This destroys the look-at object together with the component on it, so rig.track and
    // rig.point must not be used from here on. The static instance has to be cleared as well.
    engine::Object::DestroyNow(&rig.track->GetGameObject());
    EXPECT_EQ(TrackCameraSetting::Instance(), nullptr);
    rig.style.SnowEvent.Invoke("SnowEvent"); // no longer heard
}

TEST(DecalRTSetTest, WakingSwitchesDecalsTracksAndFlashesOffAndTheDecalCameraDrawsItsOwnLayer) {
    combattest::CombatHarness h;
    engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();
    // All four are switched on first. TOP_ON is the control: it has to stay on, which shows that
    // the waking component turns off its three keywords and not everything.
    for (const char* k : {"DECAL_ON", "TRACK_ON", "FLASHON", "TOP_ON"})
        globals.EnableKeyword(k);
    h.engine.GetWorld().CreateObject("Decals").AddComponent<DecalRTSet>();
    EXPECT_FALSE(globals.IsKeywordEnabled("DECAL_ON"));
    EXPECT_FALSE(globals.IsKeywordEnabled("TRACK_ON"));
    EXPECT_FALSE(globals.IsKeywordEnabled("FLASHON"));
    EXPECT_TRUE(globals.IsKeywordEnabled("TOP_ON"));

    engine::GameObject& root = h.engine.GetWorld().CreateObject("Root");
    DecalCameraSetting& decal = root.AddComponent<DecalCameraSetting>();
    engine::Camera* cam = nullptr;
    // The camera comes back through the second argument, which is a reference and starts out null.
    decal.InitializeDecalCam(root.GetTransform(), cam);
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->GetGameObject().Name(), "DecalCamera");
    EXPECT_EQ(cam->CullingMask(), engine::Layers::Mask("DecalLayer"));
    EXPECT_FLOAT_EQ(cam->OrthoSize(), 10.f);
    ASSERT_NE(cam->targetTexture, nullptr);
    // Camera and component share one texture, so whatever reads decalRT sees what the camera drew.
    EXPECT_EQ(cam->targetTexture, decal.decalRT);
}

TEST(RenderVisTest, ARendererIsSeenOnlyInsideAnEnabledCamerasView) {
    combattest::CombatHarness h;
    engine::Camera& cam = MainCamera(h);
    engine::GameObject& go = h.engine.GetWorld().CreateObject("Glass");
    go.AddComponent<engine::MeshRenderer>();
    RenderVis& vis = go.AddComponent<RenderVis>();
    // The camera stays where it was created. The four places are in front of it, behind it, 200 to
    // the side at a depth of only 10, and at 400, beyond the far plane of 300.
    const struct {
        engine::Vector3 at;
        bool seen;
    } cases[] = {{{0.f, 0.f, 10.f}, true},
                 {{0.f, 0.f, -10.f}, false},
                 {{200.f, 0.f, 10.f}, false},
                 {{0.f, 0.f, 400.f}, false}};
    for (const auto& c : cases) {
        go.GetTransform().SetPosition(c.at);
        h.Step();
        EXPECT_EQ(vis.IsVisible(), c.seen) << c.at.x << " " << c.at.z;
    }
    // Back to the place where it was seen, so that the disabled camera is the one reason left for
    // not seeing it.
    go.GetTransform().SetPosition({0.f, 0.f, 10.f});
    cam.SetEnabled(false);
    h.Step();
    EXPECT_FALSE(vis.IsVisible()) << "no enabled camera sees it";
}

} // namespace
} // namespace game
