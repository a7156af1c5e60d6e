// The light and particle helpers: lightning waits its minimum for the first flash and then whole seconds
// between its bounds; the flow map steers particles inside its box, kills leavers with Boundary and
// reads white as (1, 0, 1); the skill range scales speeds and angles to the attack distance; the bending
// line eases back by a fifteenth a frame at 60 fps and snaps after about 1.7 s, bending the way the yaw
// turns; the sky rotator turns the scene's skybox by its speed a frame and puts it back when it goes;
// and the small lamp, light, texture and motion helpers write what their shaders and bodies read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/effects/LightAndParticleHelpers.h"
#include "support/SceneArtRig.h"
#include "tween/TweenManager.h"

namespace game {
namespace {

using sceneart::SceneArtRig;

TEST(LightningTest,
     FiveToTenWaitsFiveSecondsForTheFirstFlashThenFiveToNineWholeSecondsAndEachFlashReachesOnePointThree) {
    // At 0.05 s a frame, 20 frames make a second, which keeps a whole minute of lightning down to
    // 1200 frames.
    SceneArtRig rig(0.05f);
    // A fixed seed makes the random waits the same on every run.
    engine::Random::Seed(11);
    engine::GameObject& sky = rig.Make("Thunder");
    auto& light = sky.AddComponent<engine::Light>();
    auto& lightning = sky.AddComponent<Lightning>();
    lightning.lightningIntensity = 0.2f;
    lightning.nextTimeMin = 5;
    // The upper bound is exclusive for whole numbers, so 5 to 10 yields waits of 5 to 9 seconds.
    lightning.nextTimeMax = 10;
    // Two seconds pass while the thunder is off. They must not count towards the first wait, since
    // the frames below are numbered from the moment it is switched on and the first flash is still
    // due at 5 s.
    rig.Step(40);
    EXPECT_EQ(lightning.FlashCount(), 0) << "off until switched on";
    lightning.SetIsOpenThunder(true);
    std::vector<int> flashFrames;
    std::vector<float> intensities;
    // 1200 frames are 60 s. Even if every later wait were 9 s, flashes would fall at 5, 14, 23, 32
    // s and so on, so the four needed below are certain to fit.
    for (int frame = 1; frame <= 20 * 60; ++frame) {
        const int before = lightning.FlashCount();
        rig.Step();
        if (lightning.FlashCount() != before) flashFrames.push_back(frame);
        // Runs after the push above, so intensities[0] belongs to the frame of the first flash,
        // and recording ends when the second one is seen.
        if (flashFrames.size() == 1) intensities.push_back(light.Intensity());
    }
    ASSERT_GE(flashFrames.size(), 4u);
    EXPECT_NEAR(rig.Seconds(flashFrames[0]), 5.f, 0.06f);
    std::set<int> gaps;
    for (size_t i = 1; i < flashFrames.size(); ++i) {
        const float gap = rig.Seconds(flashFrames[i] - flashFrames[i - 1]);
        // A flash can only happen on a frame, so a gap may be off a whole second by one frame of
        // 0.05 s.
        EXPECT_NEAR(gap, std::round(gap), 0.051f);
        EXPECT_GE(std::lround(gap), 5);
        EXPECT_LE(std::lround(gap), 9);
        gaps.insert(static_cast<int>(std::lround(gap)));
    }
    ASSERT_GE(intensities.size(), 21u);
    // Index 9 is the tenth frame, 0.5 s in. The light climbs from 0.2 to 1.3, a rise of 1.1, so
    // half way is 0.75. By index 20 the full second has passed.
    EXPECT_NEAR(intensities[9], 0.2f + 1.1f * 0.5f, 1e-4f) << "half way after half a second";
    EXPECT_FLOAT_EQ(intensities[20], Lightning::FlashIntensity);
}

// ---- flow map

std::shared_ptr<engine::Texture2D> FlowMapTexture(std::vector<uint8_t> rgba, int width, int height) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    // RGBA32 takes four bytes per pixel, so the caller must pass width * height * 4 bytes, such as
    // 8 for a 2 by 1 map.
    texture->LoadRawTextureData(std::move(rgba));
    return texture;
}

struct FlowMapRig {
    SceneArtRig rig;
    // These initialisers run in declaration order: the box needs the rig, and the system needs the
    // box. Reordering the members would use one before it is built.
    engine::GameObject& box = rig.Make("Flow", {0.f, 0.f, 0.f});
    engine::ParticleSystem& ps = box.AddComponent<engine::ParticleSystem>();
    ParticleFlowMap* flow = nullptr;

    FlowMapRig(bool boundary, std::shared_ptr<engine::Texture2D> texture) {
        // In world space the particle positions can be compared directly with the box around the
        // origin.
        ps.SetSimulationSpace(engine::ParticleSimulationSpace::World);
        flow = &box.AddComponent<ParticleFlowMap>();
        flow->flowMap = std::move(texture);
        flow->Boundary = boundary;
        // The first particle lies inside the box and the second, at x = 30, far outside. Both
        // start by moving straight up at 3, so a changed velocity is easy to tell from an
        // untouched one.
        ps.SetParticles({{{1.f, 0.f, 1.f}, {0.f, 3.f, 0.f}, 10.f}, {{30.f, 0.f, 0.f}, {0.f, 3.f, 0.f}, 10.f}},
                        2);
    }
};

TEST(ParticleFlowMapTest, InsideTheBoxParticlesFollowTheFlowAndWithBoundaryLeaversDie) {
    const struct {
        bool boundary;
        int live;
    } cases[] = {{true, 1}, {false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boundary);
        FlowMapRig f(c.boundary, FlowMapTexture({255, 255, 255, 255}, 1, 1));
        f.rig.Step();
        std::vector<engine::Particle> live;
        ASSERT_EQ(f.ps.GetParticles(live), c.live);
        // The flow replaces the velocity and is not added to it: the upward 3 is gone, and (1, 0,
        // 1) * 5 remains.
        EXPECT_EQ(live[0].velocity, (engine::Vector3{5.f, 0.f, 5.f})) << "white flow times Strength 5";
        // A second survivor exists only without Boundary, so this index would be out of range in
        // the other case.
        if (!c.boundary) {
            EXPECT_EQ(live[1].velocity, (engine::Vector3{0.f, 3.f, 0.f})) << "a leaver keeps its velocity";
        }
    }
}

TEST(ParticleFlowMapTest, AWhitePixelFlowsAlongOneZeroOneAMidGreyNowhereAndReverseTurnsItAround) {
    const struct {
        uint8_t value;
        bool reverse;
        engine::Vector3 flow;
    } cases[] = {
        {255, false, {1.f, 0.f, 1.f}}, {128, false, {0.f, 0.f, 0.f}}, {255, true, {-1.f, 0.f, -1.f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        FlowMapRig f(false, FlowMapTexture({c.value, c.value, c.value, 255}, 1, 1));
        f.flow->Reverse = c.reverse;
        bool inside = false;
        // The point is close to a corner of the box, which reaches 5 units from its centre. The
        // flag starts false, so it is true afterwards only if Flow wrote it.
        const engine::Vector3 flow = f.flow->Flow({4.9f, 0.f, -4.9f}, &inside);
        EXPECT_TRUE(inside);
        // The tolerance is needed for the grey case. 128 is not the exact middle of 0 to 255: 128
        // / 127.5 - 1 is about 0.004, not 0.
        EXPECT_NEAR(flow.x, c.flow.x, 0.01f);
        EXPECT_NEAR(flow.z, c.flow.z, 0.01f);
        EXPECT_FLOAT_EQ(flow.y, 0.f);
    }
    // Black on the left and white on the right. At x = 5 the point is a full width across, which
    // scales to pixel index 2, one past the end. It has to be held at pixel 1, because wrapping
    // round would read the black one.
    FlowMapRig edge(false, FlowMapTexture({0, 0, 0, 255, 255, 255, 255, 255}, 2, 1));
    EXPECT_NEAR(edge.flow->Flow({5.f, 0.f, 0.f}).x, 1.f, 1e-6f) << "the box's far edge reads the last pixel";
}

// ---- skill range

TEST(SkillRangeControlTest,
     AttackDistanceTwentyWithRangeSixToTenGivesSpeedsTwelveToTwentyAngleThirteenAndConstantsSixteen) {
    SceneArtRig rig;
    engine::GameObject& root = rig.Make("SkillRange");
    root.AddComponent<engine::ParticleSystem>();
    auto& spread = rig.Make("Spread", {}, &root).AddComponent<engine::ParticleSystem>();
    spread.SetStartSpeedBetween(1.f, 2.f);
    auto& straight = rig.Make("Straight", {}, &root).AddComponent<engine::ParticleSystem>();
    straight.SetStartSpeed(1.f);
    auto& range = root.AddComponent<SkillRangeControl>();
    range.atkDistance = 20;
    range.minDisDistance = 6;
    range.maxDisDistance = 10;
    range.maxRange = 30.f;
    range.gravity = 3;
    // The root's own system is left out of this list, and only the two children are checked.
    range.particles = {&spread, &straight};
    rig.Step();
    // The standard distance is the middle of 6 and 10. The coefficient is the attack distance over
    // the maximum, 20 / 10 = 2. It turns the random range into 6 * 2 = 12 to 10 * 2 = 20, the
    // constant speed into 8 * 2 = 16 and the gravity into 3 * 2 = 6.
    EXPECT_FLOAT_EQ(range.StandardDistance(), 8.f);
    EXPECT_FLOAT_EQ(range.Coefficient(), 2.f);
    EXPECT_FLOAT_EQ(spread.StartSpeed(), 12.f);
    EXPECT_FLOAT_EQ(spread.StartSpeedMax(), 20.f);
    EXPECT_FLOAT_EQ(spread.ShapeAngle(), 13.f);
    EXPECT_EQ(straight.StartSpeedMode(), engine::ParticleStartSpeedMode::Constant);
    EXPECT_FLOAT_EQ(straight.StartSpeed(), 16.f);
    EXPECT_FLOAT_EQ(spread.GravityModifierMultiplier(), 6.f);
    EXPECT_FLOAT_EQ(straight.GravityModifierMultiplier(), 6.f);
}

// ---- bending line

TEST(CustomLineTest,
     AWeightOfAHundredFallsAFifteenthAFrameAtSixtyFramesAndSnapsToNothingAfterAboutOnePointSevenSeconds) {
    SceneArtRig rig;
    engine::GameObject& line = rig.Make("Line");
    auto& skinned = line.AddComponent<engine::SkinnedMeshRenderer>();
    skinned.sharedMaterial = std::make_shared<engine::Material>("MyShader/Line");
    // The weights are set on the renderer and not on the component, which must pick them up from
    // there before it eases them back.
    skinned.SetBlendShapeWeight(0, 100.f);
    skinned.SetBlendShapeWeight(1, 0.f);
    auto& info = line.AddComponent<CustomLineInfo>();
    rig.Step();
    // One frame leaves 14/15 of the weight, about 93.33.
    EXPECT_NEAR(info.leftBlend, 100.f * 14.f / 15.f, 1e-3f);
    EXPECT_EQ(skinned.sharedMaterial->GetInt(CustomLineInfo::EnableProperty), 1);
    // Multiplying by 14/15 alone does not reach zero in this time: after 102 frames, or 1.7 s,
    // about 0.09 would be left. The exact zero therefore comes from the snap. The limit of 200
    // keeps a line that never snaps from looping forever.
    const int snapped = rig.StepUntil([&] { return info.leftBlend == 0.f; }, 200);
    // The extra frame is the step taken before the count began.
    EXPECT_NEAR(rig.Seconds(snapped + 1), 1.7f, 0.02f);
    EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(0), 0.f);
    EXPECT_FLOAT_EQ(info.rightBlend, 0.f);
}

TEST(CustomLineTest, AGrowingYawBendsLeftAShrinkingOneRightAndTheLineShowsWhileItsSystemEmits) {
    SceneArtRig rig;
    engine::GameObject& emitter = rig.Make("Emitter");
    auto& ps = emitter.AddComponent<engine::ParticleSystem>();
    engine::GameObject& lineObject = rig.Make("Line", {}, &emitter);
    lineObject.AddComponent<engine::SkinnedMeshRenderer>().sharedMaterial =
        std::make_shared<engine::Material>();
    auto& info = lineObject.AddComponent<CustomLineInfo>();
    // The control sits on the emitter and not on the line, so hiding the line object does not
    // switch off the control that hides it.
    auto& control = emitter.AddComponent<CustomLineControl>();
    control.info = &info;
    // The first frame gives the control a yaw of 0 to compare the next one with.
    rig.Step();
    EXPECT_TRUE(info.enable);
    emitter.GetTransform().SetEulerAngles({0.f, 10.f, 0.f});
    rig.Step();
    // The bend is set to its full weight and may already have eased once in the same frame, down
    // to about 93.3, so the check asks for more than 90.
    EXPECT_GT(info.leftBlend, 90.f);
    EXPECT_FLOAT_EQ(info.rightBlend, 0.f);
    // The yaw is still positive but smaller than on the last frame, so the line must bend right:
    // the change in yaw counts, not its sign.
    emitter.GetTransform().SetEulerAngles({0.f, 5.f, 0.f});
    rig.Step();
    EXPECT_GT(info.rightBlend, 90.f);
    ps.Stop(false);
    rig.Step();
    EXPECT_FALSE(info.enable);
    EXPECT_FALSE(lineObject.ActiveSelf()) << "hidden while its system does not emit";
}

// ---- small helpers

TEST(SceneLightHelpersTest, LampsShotLightVolumeLightFirefliesAndTexturesWriteWhatTheirShadersRead) {
    SceneArtRig rig;
    tween::TweenManager tweens;
    tweens.Attach(rig.engine);
    // These values are global, so the shot light's output is read from here and not from a
    // material.
    engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();

    engine::GameObject& lamp = rig.Make("Lamp");
    lamp.AddComponent<engine::MeshRenderer>();
    auto& red = rig.Make("Red", {}, &lamp).AddComponent<engine::MeshRenderer>();
    auto& blue = rig.Make("Blue", {}, &lamp).AddComponent<engine::MeshRenderer>();
    auto& flash = lamp.AddComponent<FlashLampColControl>();
    flash.speed = 2.f;
    flash.r1 = &red;
    flash.r2 = &blue;

    engine::GameObject& shot = rig.Make("Shot", {3.f, 5.f, 4.f});
    auto& shotPs = shot.AddComponent<engine::ParticleSystem>();
    auto& shotLight = shot.AddComponent<EffectLight>();
    shotLight.shotCol = {1.f, 0.5f, 0.f, 1.f};
    shotLight.litRange = 6.f;

    engine::GameObject& beam = rig.Make("Beam");
    beam.AddComponent<engine::MeshRenderer>().sharedMaterial =
        std::make_shared<engine::Material>("MyShader/Volume");
    auto& volume = beam.AddComponent<VolumeLightDir>();
    volume.lightObj = &rig.Make("Sun", {1.f, 2.f, 3.f}).GetTransform();

    engine::GameObject& water = rig.Make("Water");
    water.AddComponent<engine::MeshRenderer>().sharedMaterial =
        std::make_shared<engine::Material>("MyShader/Water");
    water.AddComponent<EffectUVAnimation>();

    engine::GameObject& bolt = rig.Make("Bolt");
    auto& line = bolt.AddComponent<engine::LineRenderer>();
    line.sharedMaterial = std::make_shared<engine::Material>();
    // Four different numbers, so the later check can tell which of them the control overwrites.
    line.sharedMaterial->SetVector(LightingUVControl::TilingProperty, {1.f, 2.f, 0.5f, 0.25f});
    line.SetPoints({{0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}});
    bolt.AddComponent<LightingUVControl>();

    auto& body = rig.Make("Debris").AddComponent<HitFly>();
    body.velocity = {0.f, 2.f, -3.f};
    engine::GameObject& spinner = rig.Make("Spinner");
    spinner.AddComponent<EffectRotateTransform>().m_RotateSpeed = 2.f;
    // All helpers are set up before these 30 frames and are checked together afterwards, so adding
    // a step in between would change the expected times and angles.
    rig.Step(30);
    const float s = engine::Time::TimeSinceSceneLoad();
    // Maps the sine from -1..1 to 0..1. With speed 2 and half a second gone, sin(1) * 0.5 + 0.5 is
    // about 0.92, and the lamp colours peak at 0.6 times that, about 0.55.
    const float a = std::sin(s * 2.f) * 0.5f + 0.5f;
    EXPECT_NEAR(lamp.GetComponent<engine::MeshRenderer>()->sharedMaterial->GetFloat("_AlarmTimeA"), a, 0.02f);
    EXPECT_NEAR(red.sharedMaterial->GetColor("_Color").r, 0.6f * a, 0.02f);
    EXPECT_FLOAT_EQ(red.sharedMaterial->GetColor("_Color").b, 0.f);
    EXPECT_NEAR(blue.sharedMaterial->GetColor("_Color").b, 0.6f * a, 0.02f);
    // The x and z come from the shot's position, the height is a fixed 1 in place of the shot's
    // own 5, and the fourth number is the light's range.
    EXPECT_EQ(globals.GetVector("_ShotLitPos"), (engine::Vector4{3.f, 1.f, 4.f, 6.f}));
    EXPECT_EQ(globals.GetColor("_LitCol"), (engine::Color{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(beam.GetComponent<engine::MeshRenderer>()->sharedMaterial->GetVector("_LightDir"),
              (engine::Vector4{1.f, 2.f, 3.f, 0.f}));
    const float t = engine::Time::GameTime();
    EXPECT_EQ(water.GetComponent<engine::MeshRenderer>()->sharedMaterial->GetTextureOffset("_MainTex"),
              (engine::Vector2{t * 0.5f, t * 0.5f}));
    // Only x changes: it becomes the length of the line from (0, 0) to (3, 4), which is 5. The
    // other three keep the values set above.
    EXPECT_EQ(line.sharedMaterial->GetVector(LightingUVControl::TilingProperty),
              (engine::Vector4{5.f, 2.f, 0.5f, 0.25f}));
    // The test adds no rigid body to the debris itself; it comes with HitFly.
    const engine::Vector3 launched = body.GetGameObject().GetComponent<engine::RigidBody>()->Velocity();
    EXPECT_FLOAT_EQ(launched.z, -3.f) << "launched (and falling since)";
    EXPECT_FLOAT_EQ(launched.x, 0.f);
    // The turn is per frame and not per second, so 30 frames at 2 degrees give 60 whatever the
    // frame rate.
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().y, 60.f, 1e-3f) << "two degrees a frame";

    shotPs.Stop(false);
    rig.Step();
    // One frame after the system stops, the global light colour must be black, or the shaders
    // would go on lighting a shot that has ended.
    EXPECT_EQ(globals.GetColor("_LitCol"), engine::Color::black);

    engine::GameObject& bob = rig.Make("Bob", {0.f, 2.f, 0.f});
    bob.AddComponent<EffectPositionPingPong>().m_Speed = 2.f; // one unit up in 0.5 s, then back
    float top = 0.f;
    float low = 10.f;
    // 75 frames are 1.25 s: up by 0.5 s, back down by 1 s, and partly up again, so both turning
    // points are covered.
    for (int frame = 0; frame < 75; ++frame) {
        rig.Step();
        top = std::max(top, bob.GetTransform().LocalPosition().y);
        // The low point is tracked only once the top has been reached, otherwise the starting
        // height of 2 would pass for the return.
        if (top > 2.99f) low = std::min(low, bob.GetTransform().LocalPosition().y);
    }
    EXPECT_NEAR(top, 3.f, 1e-4f);
    // The body moves 2 / 60, about 0.033, in a frame, so the lowest sampled height can miss the
    // turning point slightly.
    EXPECT_NEAR(low, 2.f, 0.05f);
}

TEST(EffectRotateSkyBoxTest, TheSkyTurnsBySpeedEachFrameFromZeroNothingWithoutASkyAndBackToZeroWhenItGoes) {
    struct Case {
        const char* what;
        bool sky;
        float speed;
        int frames;
        float want; // the dynamic rotation, and the sky's "_Rotation" when there is a sky
    };
    const Case cases[] = {
        {"the default speed, one frame", true, 0.05f, 1, 0.05f},
        {"speed 2 for ten frames", true, 2.f, 10, 20.f},
        {"no skybox: nothing turns", false, 0.05f, 10, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneArtRig rig;
        auto sky = std::make_shared<engine::Material>("Skybox/Gradient");
        sky->SetFloat(EffectRotateSkyBox::RotationProperty, 30.f); // left over: the turn starts at 0 anyway
        if (c.sky) engine::ShaderGlobals::Current().SetSkybox(sky);
        auto& rotator = rig.Make("SkyRotator").AddComponent<EffectRotateSkyBox>();
        // The default is checked before it is overwritten, since the first case only repeats it.
        EXPECT_FLOAT_EQ(rotator.m_Speed, 0.05f);
        rotator.m_Speed = c.speed;
        rig.Step(c.frames);
        // The start stays 0 even though the material held 30, so the expected angle is simply
        // speed times frames: 2 * 10 = 20.
        EXPECT_FLOAT_EQ(rotator.m_InitRotation, 0.f);
        EXPECT_NEAR(rotator.m_DynamicRotation, c.want, 1e-4f);
        if (!c.sky) continue;
        EXPECT_NEAR(sky->GetFloat(EffectRotateSkyBox::RotationProperty), c.want, 1e-4f);
        // Destruction takes effect inside this call, so the sky can be checked without another
        // frame. The rotator reference is dead from here on, and only the sky material is read.
        engine::Object::DestroyNow(&rotator.GetGameObject());
        EXPECT_FLOAT_EQ(sky->GetFloat(EffectRotateSkyBox::RotationProperty), 0.f);
    }
}

TEST(FireflyControlTest, FirefliesShowExactlyWhileTheSceneStyleIsNight) {
    SceneArtRig rig;
    auto& setting = rig.Make("Style").AddComponent<StyleScenesSetting>();
    engine::GameObject& flies = rig.Make("Fireflies");
    flies.AddComponent<FireflyControl>();
    // The control needs one frame to start listening before the first style change is sent.
    rig.Step();
    // Night comes twice on purpose. The second time the fireflies' object is inactive, so the
    // control must keep listening while hidden; dropping its subscription when disabled would
    // leave the flies off for good.
    for (SceneStyle style : {SceneStyle::Night, SceneStyle::Dusk, SceneStyle::Night, SceneStyle::Daytime}) {
        // The event is raised directly, so the test depends on the message alone and not on how
        // the setting picks a style.
        setting.SceneStyleChangeEvent.Invoke("StyleScenesSetting", style);
        EXPECT_EQ(flies.ActiveSelf(), style == SceneStyle::Night);
    }
}

} // namespace
} // namespace game
