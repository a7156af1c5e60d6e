// Particle systems and renderers as recorders: play state with and without children, a one-shot system
// that runs out in scaled time, trails that count their clears, per-renderer property blocks, and the
// materials copied per renderer on first access, sprites and scene texts read from content, and the zero
// rotation of an unset pose.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/ComponentRegistry.h"
#include "engine/Light.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace {

using enginetest::EngineHarness;

TEST(ParticleSystemTest, PlayAndStopReachTheChildrenWhenAsked) {
    EngineHarness h;
    engine::GameObject& root = h.world.CreateObject("Effect");
    engine::GameObject& spark = h.world.CreateObject("Spark", &root.GetTransform());
    auto& parent = root.AddComponent<engine::ParticleSystem>();
    auto& child = spark.AddComponent<engine::ParticleSystem>();
    EXPECT_TRUE(parent.IsPlaying()) << "plays when its object becomes active";
    // With both flags set, the stop reaches the child and clears its particles as well.
    parent.Stop(true, true);
    EXPECT_TRUE(child.IsStopped());
    EXPECT_EQ(child.ClearCount(), 1);

    // Passing false keeps the play to the parent. The plain Play() after it reaches the child even
    // though the parent is already playing.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(child.IsStopped());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    // One play comes from activation and one from Play(false); the last Play() found the parent
    // playing and added none.
    EXPECT_EQ(parent.PlayCount(), 2) << "playing a playing system is not a new play";

    parent.Pause();
    EXPECT_TRUE(child.IsPaused());
    root.SetActive(false);
    EXPECT_TRUE(parent.IsStopped()) << "deactivating stops and clears";
}

TEST(ParticleSystemTest, AOneShotSystemStopsAfterDelayDurationAndLifetimeOfScaledTime) {
    EngineHarness h;
    engine::GameObject& go = h.world.CreateObject("Burst");
    auto& burst = go.AddComponent<engine::ParticleSystem>();
    // The run lasts 0.25 s of delay, 0.5 s of duration and 0.25 s of lifetime, 1 s in total or 60
    // frames.
    burst.Load(
        nlohmann::json{{"loop", false}, {"duration", 0.5}, {"startLifetime", 0.25}, {"startDelay", 0.25}});
    // The system has been playing since it was added, so without this stop the next Play() would
    // not count as a new play.
    burst.Stop();
    burst.Play();
    h.frames.StepFrames(59); // just under a second of 1/60 s frames
    EXPECT_TRUE(burst.IsPlaying());
    // Goes to 61 frames instead of 60, so a small rounding error in the summed frame times cannot
    // decide the result.
    h.frames.StepFrames(2);
    EXPECT_TRUE(burst.IsStopped());

    burst.Play();
    burst.SetSimulationSpeed(0.f); // frozen
    // 120 frames are two seconds, twice the length of the whole run, and still the clock stays at
    // 0.
    h.frames.StepFrames(120);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_FLOAT_EQ(burst.Time(), 0.f);

    // The loop field has to be a JSON boolean; the number 1 is refused instead of being read as
    // true.
    EXPECT_THROW(burst.Load(nlohmann::json{{"loop", 1}}), std::runtime_error);
}

TEST(ParticleSystemTest, TheRingBufferIsReadAsASwitchOrAModeByName) {
    // Created without an object or an engine, since reading its fields needs neither.
    engine::ParticleSystem particles;
    struct Case {
        nlohmann::json value;
        engine::ParticleRingBufferMode mode;
    };
    // A plain true selects PauseUntilReplaced, and a string names the mode. One system takes the
    // three values in turn, so the final false also has to undo the mode set before it.
    for (const Case& c : {Case{true, engine::ParticleRingBufferMode::PauseUntilReplaced},
                          Case{"LoopUntilReplaced", engine::ParticleRingBufferMode::LoopUntilReplaced},
                          Case{false, engine::ParticleRingBufferMode::Disabled}}) {
        particles.Load(nlohmann::json{{"ringBuffer", c.value}});
        EXPECT_EQ(particles.RingBufferMode(), c.mode) << c.value.dump();
        EXPECT_EQ(particles.RingBuffer(), c.mode != engine::ParticleRingBufferMode::Disabled);
    }
    // An unknown mode name throws and does not fall back to Disabled.
    EXPECT_THROW(particles.Load(nlohmann::json{{"ringBuffer", "Sometimes"}}), std::runtime_error);
}

TEST(LightTest, ALightReadsItsTypeColourIntensityShadowAndRange) {
    engine::Light light;
    light.Load(nlohmann::json{
        {"type", "Point"}, {"color", {1, 0.5, 0}}, {"intensity", 2}, {"shadowStrength", 0.25}, {"range", 7}});
    EXPECT_EQ(light.Type(), engine::LightType::Point);
    // Three colour numbers were given, so alpha is filled in as 1.
    EXPECT_EQ(light.LightColor(), engine::Color(1.f, 0.5f, 0.f, 1.f));
    EXPECT_FLOAT_EQ(light.Intensity(), 2.f);
    EXPECT_FLOAT_EQ(light.ShadowStrength(), 0.25f);
    EXPECT_FLOAT_EQ(light.Range(), 7.f);
    EXPECT_THROW(light.Load(nlohmann::json{{"type", "Area"}}), std::runtime_error);
}

TEST(RendererTest, TrailsCountClearsAndPropertyBlocksAreCopiedPerRenderer) {
    EngineHarness h;
    engine::GameObject& go = h.world.CreateObject("Trail");
    auto& trail = go.AddComponent<engine::TrailRenderer>();
    trail.Clear();
    trail.Clear();
    EXPECT_EQ(trail.ClearCount(), 2);

    auto& mesh = go.AddComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    block.SetFloat("_Brightness", 10.f);
    mesh.SetPropertyBlock(block);
    block.SetFloat("_Brightness", 1.f); // the renderer kept its own copy
    EXPECT_FLOAT_EQ(mesh.GetPropertyBlock().GetFloat("_Brightness"), 10.f);
    // Both renderers sit on the same object, yet the block set on the mesh does not reach the
    // trail.
    EXPECT_FALSE(trail.HasPropertyBlock());
    EXPECT_TRUE(h.engine.Components().Contains("ParticleSystem"));
    EXPECT_TRUE(h.engine.Components().Contains("TrailRenderer"));
}

TEST(RendererTest, TheFirstAccessToARenderersMaterialCopiesTheSharedOneForItAlone) {
    EngineHarness h;
    engine::GameObject& go = h.world.CreateObject("Point");
    auto& mesh = go.AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("MyShader/Point");
    shared->SetFloat("_PointState", 1.f);
    mesh.sharedMaterial = shared;

    // The first call copies the shared material and puts the copy in sharedMaterial, so from here
    // on that field points at own and no longer at shared.
    engine::Material& own = mesh.material();
    own.SetFloat("_PointState", 0.f);
    EXPECT_EQ(own.ShaderName(), "MyShader/Point");
    EXPECT_FLOAT_EQ(shared->GetFloat("_PointState"), 1.f) << "the shared material is left as it was";
    EXPECT_EQ(&mesh.material(), &own) << "later accesses return the same copy";
    EXPECT_EQ(mesh.sharedMaterial.get(), &own);

    // A copy of the renderer shares the copy until its own first access.
    engine::GameObject& twin = h.world.Instantiate(go);
    auto* twinMesh = twin.GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(twinMesh->sharedMaterial.get(), &own);
    // The twin's first access copies the material again, so neither renderer can change the
    // other's from then on.
    EXPECT_NE(&twinMesh->material(), &own);

    // A renderer without a material gets a new one; a new shared material is copied again.
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite.material().ShaderName(), "");
    // The mesh lets go of its earlier copy here, so own must not be read after this line. The next
    // access has to copy shared anew and not hand it out directly.
    mesh.sharedMaterial = shared;
    EXPECT_NE(&mesh.material(), shared.get());
}

TEST(RendererTest, SpritesAndSceneTextsReadTheirAuthoredFields) {
    EngineHarness h;
    EXPECT_TRUE(h.engine.Components().Contains("SpriteRenderer"));
    EXPECT_TRUE(h.engine.Components().Contains("Text3D"));
    engine::GameObject& go = h.world.CreateObject("Title");
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    sprite.Load(nlohmann::json{{"sprite", "chapter_En_Simple"}, {"color", {1, 0, 0}}});
    EXPECT_EQ(sprite.sprite, "chapter_En_Simple");
    // The colour was authored with three numbers; the missing alpha reads as 1.
    EXPECT_EQ(sprite.color, (engine::Color{1.f, 0.f, 0.f, 1.f}));
    auto& text = go.AddComponent<engine::Text3D>();
    // The enabled field is read along with the text's own fields and switches the component off.
    text.Load(nlohmann::json{{"text", "1"}, {"fontSize", 3}, {"enabled", false}});
    EXPECT_EQ(text.text, "1");
    EXPECT_FLOAT_EQ(text.fontSize, 3.f);
    EXPECT_FALSE(text.Enabled());
    // A field of the wrong JSON type throws: the number 1 is not turned into the text "1", and a
    // colour cannot be given by name.
    EXPECT_THROW(text.Load(nlohmann::json{{"text", 1}}), std::runtime_error);
    EXPECT_THROW(sprite.Load(nlohmann::json{{"color", "red"}}), std::runtime_error);
}

TEST(TransformTest, AZeroRotationTurnsNothing) {
    EngineHarness h;
    engine::GameObject& parent = h.world.CreateObject("Parent");
    // Turns the parent so that local and world rotation of the child differ, and the two setters
    // can be told apart.
    parent.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});
    engine::GameObject& child = h.world.CreateObject("Child", &parent.GetTransform());
    // Four zeros are not a rotation and cannot be normalised, as their length is 0; they have to
    // be taken as identity.
    child.GetTransform().SetLocalRotation(engine::Quaternion{0.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(child.GetTransform().LocalRotation(), engine::Quaternion::Identity());
    // Here the identity is meant in world space, so the child ends up unturned in spite of the
    // parent's 90 degrees.
    child.GetTransform().SetRotation(engine::Quaternion{0.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(child.GetTransform().Rotation(), engine::Quaternion::Identity());
}

} // namespace
