// After-images and occlusion. The motion ghost trails a skinned model in chapter battles only: the first
// after-image at 0.6 s, then one every 0.2 s, each drawn in world space fading from half opacity to 0 in
// a second; switched off it makes and draws nothing, and the skill's ClearList drops what is pending.
// The occlusion fades scenery on the "TransparentObj" layer between its origin and the player, restores
// it with its shared materials once the fade clock reaches 3, and stops and replays a particle system on
// the crossed collider.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/physics/BoxCollider.h"
#include "game/scene_art/ISceneBattleMode.h"
#include "game/scene_art/effects/EffectMotionGhost.h"
#include "game/scene_art/render/OcclusionTransparent.h"
#include "support/SceneArtRig.h"

namespace game {
namespace {

using sceneart::SceneArtRig;

// Supplies the battle mode that decides whether a ghost may appear, fixed at construction.
// GhostRig never hands it to the component; a rig given no mode simply has no such object.
struct GhostBattle : ISceneBattleMode {
    explicit GhostBattle(BattleModeEnum m) : mode(m) {}
    BattleModeEnum SceneBattleMode() const override { return mode; }
    BattleModeEnum mode;
};

// Makes a new mesh on each call, so the bodies share no geometry. Its three vertices and one
// triangle are the unit in which the combined after-image mesh is counted.
std::shared_ptr<engine::Mesh> GhostTriangle() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

struct GhostRig {
    // Must stay the first member: model is initialised from it, and members are destroyed in
    // reverse order, so the battle goes before the rig that holds the world.
    SceneArtRig rig;
    std::optional<GhostBattle> battle;
    engine::GameObject& model = rig.Make("Enemy", {10.f, 0.f, 0.f});
    EffectMotionGhost* ghost = nullptr;

    // Builds the enemy with skinnedMeshes bodies as children, body i at height i so that their
    // vertices can be told apart in a combined mesh. Passing nullopt leaves the scene without a
    // battle, and 0 gives a model with nothing to copy.
    explicit GhostRig(std::optional<BattleModeEnum> mode, int skinnedMeshes = 2) {
        if (mode) battle.emplace(*mode);
        model.SetLayer(engine::Layers::IndexOf("Enemy"));
        for (int i = 0; i < skinnedMeshes; ++i) {
            auto& body = rig.Make("Body" + std::to_string(i), {0.f, static_cast<float>(i), 0.f}, &model)
                             .AddComponent<engine::SkinnedMeshRenderer>();
            body.sharedMesh = GhostTriangle();
        }
        // Added last, so the battle mode, the layer and the bodies are all in place before any
        // code of the component runs.
        ghost = &model.AddComponent<EffectMotionGhost>();
    }
    // The frames until the first after-image, or -1.
    int FirstImage(int maxFrames = 120) {
        // The default limit of 120 frames is 2 s at 60 frames a second, well past the 0.6 s at
        // which the first image is due, so -1 means none came rather than one came late.
        return rig.StepUntil([&] { return !ghost->Images().empty(); }, maxFrames);
    }
};

TEST(EffectMotionGhostTest,
     TheFirstAfterImageComesAtSixTenthsThenOneEveryFifthEachFadingFromHalfToNothingInASecond) {
    GhostRig g(BattleModeEnum::CHAPTER);
    const int first = g.FirstImage();
    // At 60 frames a second the nominal moment is frame 36, and 2.5 frames of tolerance admit
    // frames 34 to 38. The slack absorbs the rounding of two waits that each end on a whole frame.
    EXPECT_NEAR(g.rig.Seconds(first), 0.6f, 2.5f * g.rig.step) << "the request at 0.3 s, then the 0.3 s wait";
    const GhostImange& image = g.ghost->Images().front();
    EXPECT_EQ(image.material->ShaderName(), EffectMotionGhost::DefaultShader);
    EXPECT_EQ(image.material->GetColor(EffectMotionGhost::RampProperty), engine::Color(0.f, 0.f, 1.f, 1.f));
    // Compares pointers, not contents. Images of different ages carry different alphas, which one
    // shared material could not hold.
    EXPECT_NE(image.material, g.ghost->EffectMaterial()) << "each after-image has its own copy";
    ASSERT_EQ(image.mesh->Vertices().size(), 6u) << "both skinned meshes in one mesh";
    // Vertices 0 to 2 come from the first body, so index 4 is the second vertex of the second one:
    // (1, 0, 0) raised by that body's height of 1 gives (1, 1, 0).
    EXPECT_EQ(image.mesh->Vertices()[4], (engine::Vector3{1.f, 1.f, 0.f}))
        << "through the second body's matrix";
    // The second body's indices 0, 1, 2 have to be shifted by the three vertices before them;
    // unshifted, both triangles would draw the first body.
    EXPECT_EQ(image.mesh->Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    g.rig.Step(12); // 0.2 s
    EXPECT_EQ(g.ghost->Images().size(), 2u);
    // Two seconds is twice an image's life, so the list has reached its steady size: 1 s of life
    // at one image every 0.2 s gives 5, or 6 when a new one arrives before the oldest is dropped.
    g.rig.Step(60 * 2);
    const auto& images = g.ghost->Images();
    EXPECT_GE(images.size(), 5u);
    EXPECT_LE(images.size(), 6u) << "each lives a second";
    const std::vector<engine::DrawnMesh> drawn = engine::Graphics::DrawnThisFrame();
    // Has to be fatal, because the unsigned subtraction below would wrap round if fewer meshes
    // were drawn than are listed.
    ASSERT_GE(drawn.size(), images.size());
    EXPECT_LE(drawn.size(), images.size() + 1)
        << "one that ran out this frame is drawn once more, then dropped";
    // Either 0 or 1. An image that expired this frame stands at the front of the draw list but is
    // no longer in images, so the comparison starts after it.
    const size_t oldest = drawn.size() - images.size();
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(drawn[oldest + i].mesh, images[i].mesh);
        // The body matrices are already baked into the vertices, so any other matrix here would
        // move the image a second time.
        EXPECT_EQ(drawn[oldest + i].matrix, engine::Matrix4x4::Identity());
        EXPECT_EQ(drawn[oldest + i].layer, g.model.Layer());
        const float alpha = images[i].material->GetFloat(EffectMotionGhost::AlphaProperty);
        // The time field is what remains, not what has passed: with 0.4 s left of a 1 s duration
        // the alpha is 0.4 / 1 * 0.5 = 0.2.
        EXPECT_NEAR(alpha, images[i].time / images[i].duration * 0.5f, 1e-6f);
        EXPECT_LE(alpha, 0.5f);
        EXPECT_GT(alpha, 0.f);
    }
    EXPECT_GT(images.front().material->GetFloat(EffectMotionGhost::AlphaProperty), 0.f)
        << "the oldest is still fading";
    // New images are appended at the back, so the front one is the oldest and the faintest.
    EXPECT_GT(images.back().material->GetFloat(EffectMotionGhost::AlphaProperty),
              images.front().material->GetFloat(EffectMotionGhost::AlphaProperty));
}

// Each case removes one condition: no battle at all, two battles of another mode, and a chapter
// battle whose model has no skinned mesh.
TEST(EffectMotionGhostTest, OutsideChapterBattlesOrWithoutSkinnedMeshesNoAfterImageIsMadeOrDrawn) {
    const struct {
        std::optional<BattleModeEnum> mode;
        int skinnedMeshes;
    } cases[] = {{std::nullopt, 2},
                 {BattleModeEnum::RUNAWAY, 2},
                 {BattleModeEnum::SPIDER, 2},
                 {BattleModeEnum::CHAPTER, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode ? static_cast<int>(*c.mode) : -1);
        GhostRig g(c.mode, c.skinnedMeshes);
        // Waits 3 s, five times the delay of a first image.
        EXPECT_EQ(g.FirstImage(180), -1);
        EXPECT_TRUE(engine::Graphics::DrawnThisFrame().empty());
        // Depends on the mode alone: the chapter case without meshes still reports true although
        // nothing is made. An empty optional never equals CHAPTER, so the case without a battle
        // expects false.
        EXPECT_EQ(g.ghost->IsShowShadow(), c.mode == BattleModeEnum::CHAPTER);
    }
}

TEST(EffectMotionGhostTest,
     SwitchedOffItMakesAndDrawsNothingAndSwitchedBackOnWithClearListThePendingOnesDrop) {
    GhostRig g(BattleModeEnum::CHAPTER);
    ASSERT_GT(g.FirstImage(), 0);
    // Half a second after the first image two more are due, at 0.2 s and 0.4 s, and the first
    // still has half its life left, which gives the three required below.
    g.rig.Step(30);
    ASSERT_GE(g.ghost->Images().size(), 3u);

    g.ghost->SetGhost(false); // the vanishing skill starts
    const size_t pending = g.ghost->Images().size();
    // A full second is an image's whole life, so had the images gone on ageing they would all have
    // expired, and had new ones been made the count would not rest on the old ones.
    g.rig.Step(60);
    EXPECT_EQ(g.ghost->Images().size(), pending) << "none made, none aged";
    EXPECT_TRUE(engine::Graphics::DrawnThisFrame().empty());

    g.ghost->SetGhost(true); // the caster flashes back
    // Called before the next step, because the images frozen while the ghost was off are still in
    // the list and would otherwise be drawn again.
    g.ghost->ClearList();
    g.rig.Step();
    EXPECT_TRUE(g.ghost->Images().empty());
    EXPECT_TRUE(engine::Graphics::DrawnThisFrame().empty());
    const int again = g.FirstImage(120);
    // Rules out the -1 of a timeout, which the upper bound on the next line would not catch.
    ASSERT_GT(again, 0) << "new after-images follow";
    EXPECT_LE(g.rig.Seconds(again), 1.35f) << "at the next request, 0.3 s after the second";
}

// ---- occlusion

struct OcclusionRig {
    SceneArtRig rig;
    // The camera stands high and behind, the player on the ground 20 units ahead of it, so the
    // line between them slopes down through the place where Wall puts its collider.
    engine::Camera& camera = rig.MainCamera({0.f, 10.f, -10.f});
    OcclusionTransparent& occlusion = camera.GetGameObject().AddComponent<OcclusionTransparent>();
    engine::GameObject& player = rig.Make("Squad", {0.f, 0.f, 10.f});

    OcclusionRig() { player.SetTag("Player"); }

    // A wall across the ray from the camera to below the player, on the layer given.
    engine::MeshRenderer& Wall(const char* layer = OcclusionTransparent::LayerName, int materials = 1) {
        // At z 0 the ray is halfway and about 5 units high. The collider spans y from -7 to 13 and
        // x from -10 to 10, so it is crossed; moving the wall to x 100 puts it clear of the ray.
        engine::GameObject& wall = rig.Make("Wall", {0.f, 3.f, 0.f});
        wall.SetLayer(engine::Layers::IndexOf(layer));
        wall.AddComponent<engine::BoxCollider>().SetSize({20.f, 20.f, 1.f});
        auto& renderer = wall.AddComponent<engine::MeshRenderer>();
        // Every slot gets a material of its own. The first goes to sharedMaterial and the rest to
        // moreMaterials, the two places that must both be swapped and restored.
        for (int i = 0; i < materials; ++i) {
            auto material = std::make_shared<engine::Material>("MyShader/Style_Scene");
            if (i == 0)
                renderer.sharedMaterial = material;
            else
                renderer.moreMaterials.push_back(material);
        }
        return renderer;
    }
};

// The wall stands across the ray from the start, so its unchanged material is due to the missing
// tag and not to its position.
TEST(OcclusionTransparentTest, WithoutAPlayerNothingIsPublishedOrChanged) {
    OcclusionRig o;
    o.player.SetTag("Untagged");
    engine::MeshRenderer& wall = o.Wall();
    const auto shared = wall.sharedMaterial;
    o.rig.Step(10);
    EXPECT_EQ(wall.sharedMaterial, shared);
    EXPECT_TRUE(o.occlusion.Handled().empty());
    EXPECT_EQ(engine::ShaderGlobals::Current().GetVector(OcclusionTransparent::ScreenPosGlobal),
              engine::Vector4());

    // The tag is given while the component is already running, so the player must be looked for
    // again after earlier searches failed.
    o.player.SetTag("Player");
    o.rig.Step();
    // Can be computed after the step because neither the camera nor the player moves. The
    // published w is 0.
    const engine::Vector3 screen = o.camera.WorldToScreen(o.player.GetTransform().Position());
    EXPECT_EQ(engine::ShaderGlobals::Current().GetVector(OcclusionTransparent::ScreenPosGlobal),
              (engine::Vector4{screen.x, screen.y, screen.z, 0.f}));
    EXPECT_EQ(OcclusionTransparent::Instance(), &o.occlusion);
}

// Uses the same wall in the same place as the fading tests, so the layer is the only thing that
// keeps it opaque.
TEST(OcclusionTransparentTest, SceneryOnAnyOtherLayerIsNeverMadeTranslucent) {
    OcclusionRig o;
    engine::MeshRenderer& wall = o.Wall("Default");
    const auto shared = wall.sharedMaterial;
    o.rig.Step(30);
    EXPECT_EQ(wall.sharedMaterial, shared);
    EXPECT_EQ(wall.sharedMaterial->ShaderName(), "MyShader/Style_Scene");
    EXPECT_TRUE(o.occlusion.Handled().empty());
}

TEST(OcclusionTransparentTest, AWallCrossedFadesToATenthAndOnceLeftIsRestoredWhenItsClockReachesThree) {
    OcclusionRig o;
    engine::MeshRenderer& wall = o.Wall();
    const auto shared = wall.sharedMaterial;
    o.rig.Step();
    ASSERT_EQ(o.occlusion.Handled().size(), 1u);
    // The renderer must receive another material object; writing to the shared one would fade
    // everything else that uses it.
    ASSERT_NE(wall.sharedMaterial, shared);
    EXPECT_EQ(wall.sharedMaterial->ShaderName(), OcclusionTransparent::TransparentShader);
    EXPECT_EQ(shared->ShaderName(), "MyShader/Style_Scene") << "the shared material is not touched";

    // Six frames in all, 0.1 s of a 1 s fade, so the value must lie strictly between its two ends.
    o.rig.Step(5);
    const float fading = wall.sharedMaterial->GetFloat(OcclusionTransparent::FadeProperty);
    EXPECT_GT(fading, 0.1f);
    EXPECT_LT(fading, 1.f);
    o.rig.Step(54); // a second crossed: the clock has reached fadeInTime 1
    // Exact equality holds only if the fade is clamped at its end value; one that merely
    // approached 0.1 would fail.
    EXPECT_EQ(wall.sharedMaterial->GetFloat(OcclusionTransparent::FadeProperty), 0.1f);

    // Left: its clock, now about 1, advances twice a frame to 3.
    const float clock = o.occlusion.Find(wall)->currentFadeTime;
    wall.GetTransform().SetPosition({100.f, 3.f, 0.f});
    float lastAlpha = 0.1f;
    bool rising = true;
    const int restored = o.rig.StepUntil(
        [&] {
            // Checked before the alpha is read: once the entry is gone the wall has its original
            // material back, whose fade value says nothing about the rise.
            if (o.occlusion.Find(wall) == nullptr) return true;
            const float alpha = wall.sharedMaterial->GetFloat(OcclusionTransparent::FadeProperty);
            // Equal values are allowed, so a pause in the fade passes, but a single drop in any
            // frame leaves the flag false for good.
            rising = rising && alpha >= lastAlpha;
            lastAlpha = alpha;
            return false;
        },
        240);
    EXPECT_TRUE(rising);
    // With the clock near 1, two units remain at twice normal speed: (3 - 1) / 2 = 1 s, give or
    // take two frames.
    EXPECT_NEAR(o.rig.Seconds(restored), (3.f - clock) / 2.f, 2.f * o.rig.step);
    EXPECT_EQ(wall.sharedMaterial, shared) << "its shared materials back";
    EXPECT_TRUE(wall.Enabled());
}

// Shows that the speed of the restoring clock depends on the number of materials: with one step of
// crossing the clock starts near 0 in both halves.
TEST(OcclusionTransparentTest,
     AWallCrossedForOneFrameIsRestoredAboutOneAndAHalfSecondsLaterWithAllItsMaterials) {
    OcclusionRig o;
    engine::MeshRenderer& wall = o.Wall(OcclusionTransparent::LayerName, 2);
    const auto first = wall.sharedMaterial;
    const auto second = wall.moreMaterials.front();
    o.rig.Step();
    ASSERT_NE(o.occlusion.Find(wall), nullptr);
    EXPECT_EQ(wall.moreMaterials.front()->ShaderName(), OcclusionTransparent::TransparentShader);
    wall.GetTransform().SetPosition({100.f, 3.f, 0.f});
    const int restored = o.rig.StepUntil([&] { return o.occlusion.Find(wall) == nullptr; }, 240);
    // Two advances for each of two materials make 3 / 4 = 0.75 s, where the single material below
    // needs 3 / 2 = 1.5 s.
    EXPECT_NEAR(o.rig.Seconds(restored), 0.75f, 2.f * o.rig.step) << "two materials: four advances a frame";
    EXPECT_EQ(wall.sharedMaterial, first);
    EXPECT_EQ(wall.moreMaterials.front(), second);

    OcclusionRig one;
    engine::MeshRenderer& single = one.Wall();
    one.rig.Step();
    single.GetTransform().SetPosition({100.f, 3.f, 0.f});
    EXPECT_NEAR(
        one.rig.Seconds(one.rig.StepUntil([&] { return one.occlusion.Find(single) == nullptr; }, 240)), 1.5f,
        2.f * one.rig.step);
}

TEST(OcclusionTransparentTest, AParticleSystemOnTheCrossedWallStopsWhileTranslucentAndPlaysOnceRestored) {
    OcclusionRig o;
    engine::MeshRenderer& wall = o.Wall();
    // The particle system sits on a child of the wall, not on the object with the collider, so it
    // is found only by searching below what the ray hit.
    engine::GameObject& sparks = o.rig.Make("Sparks", {}, &wall.GetGameObject());
    auto& particles = sparks.AddComponent<engine::ParticleSystem>();
    ASSERT_TRUE(particles.IsPlaying());
    o.rig.Step(2);
    EXPECT_TRUE(particles.IsStopped());
    // Stopping alone would let the live particles play out in front of the player; they have to be
    // cleared as well.
    EXPECT_GE(particles.ClearCount(), 1);
    o.rig.Step(30);
    EXPECT_TRUE(particles.IsStopped());

    wall.GetTransform().SetPosition({100.f, 3.f, 0.f});
    // A result above 0 excludes the -1 of a timeout, so the particles are checked only after a
    // real restoration.
    ASSERT_GT(o.rig.StepUntil([&] { return o.occlusion.Find(wall) == nullptr; }, 240), 0);
    EXPECT_TRUE(particles.IsPlaying());
    // Ten further frames show that the restored wall, now off the ray, does not have its particles
    // stopped again.
    o.rig.Step(10);
    EXPECT_TRUE(particles.IsPlaying());
}

} // namespace
} // namespace game
