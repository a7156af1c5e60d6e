// Particle systems and renderers as recorders: play state with and without children, a one-shot system
// that runs out in scaled time, trails that count their clears, per-renderer property blocks, and the
// zero rotation of an unset pose.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/ComponentRegistry.h"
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
    parent.Stop(true, true);
    EXPECT_TRUE(child.IsStopped());
    EXPECT_EQ(child.ClearCount(), 1);

    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(child.IsStopped());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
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
    burst.Load(
        nlohmann::json{{"loop", false}, {"duration", 0.5}, {"startLifetime", 0.25}, {"startDelay", 0.25}});
    burst.Stop();
    burst.Play();
    h.frames.StepFrames(59); // just under a second of 1/60 s frames
    EXPECT_TRUE(burst.IsPlaying());
    h.frames.StepFrames(2);
    EXPECT_TRUE(burst.IsStopped());

    burst.Play();
    burst.SetSimulationSpeed(0.f); // frozen
    h.frames.StepFrames(120);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_FLOAT_EQ(burst.Time(), 0.f);

    EXPECT_THROW(burst.Load(nlohmann::json{{"loop", 1}}), std::runtime_error);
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
    EXPECT_FALSE(trail.HasPropertyBlock());
    EXPECT_TRUE(h.engine.Components().Contains("ParticleSystem"));
    EXPECT_TRUE(h.engine.Components().Contains("TrailRenderer"));
}

TEST(TransformTest, AZeroRotationTurnsNothing) {
    EngineHarness h;
    engine::GameObject& parent = h.world.CreateObject("Parent");
    parent.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});
    engine::GameObject& child = h.world.CreateObject("Child", &parent.GetTransform());
    child.GetTransform().SetLocalRotation(engine::Quaternion{0.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(child.GetTransform().LocalRotation(), engine::Quaternion::Identity());
    child.GetTransform().SetRotation(engine::Quaternion{0.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(child.GetTransform().Rotation(), engine::Quaternion::Identity());
}

} // namespace
