// The render records: a camera's render runs its pre-render hooks, publishes its command buffers' globals
// and chains its image effects into its target; meshes drawn are seen for their frame only; particles
// emitted age and die, and collisions are kept per object; combined meshes carry their matrices; and a
// texture's pixels are read clamped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Camera.h"
#include "engine/CommandBuffer.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Texture2D.h"

namespace {

using enginetest::EngineHarness;

// Enabled as a component beside the camera, it counts one call per rendered frame, which the test
// compares with the camera's own render count.
struct Hooks : engine::Behaviour, engine::ICameraPreRender {
    void OnPreRender() override { ++preRenders; }
    int preRenders = 0;
};

// An effect whose shader name ends up in the image text: blitting "Cam frame 2" through shader "A"
// gives "A(Cam frame 2)", so the nesting of names shows the order in which effects ran.
struct Tint : engine::Behaviour, engine::IImageEffect {
    explicit Tint(std::string s) : shader(std::move(s)) {}
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override {
        engine::Material material(shader);
        engine::Graphics::Blit(source, destination, &material);
    }
    std::string shader;
};

TEST(CameraRenderTest, EachFrameACameraRunsItsHooksPublishesItsBuffersAndChainsItsEffectsIntoItsTarget) {
    EngineHarness h;
    engine::GameObject& go = h.world.CreateObject("Cam");
    auto& camera = go.AddComponent<engine::Camera>();
    auto& hooks = go.AddComponent<Hooks>();
    go.AddComponent<Tint>("A");
    auto& second = go.AddComponent<Tint>("B");
    camera.targetTexture = std::make_shared<engine::RenderTexture>();
    auto buffer = std::make_shared<engine::CommandBuffer>();
    // The buffer only records these globals here; they are read back from ShaderGlobals after the
    // camera has rendered with the buffer attached.
    buffer->SetGlobalVector("offsets", {1.f, 2.f, 3.f, 4.f});
    buffer->SetGlobalTexture("_Grab", "_Temp");
    camera.AddCommandBuffer(engine::CameraEvent::BeforeForwardAlpha, buffer);
    h.frames.StepFrames(2);
    EXPECT_EQ(camera.RenderCount(), 2);
    EXPECT_EQ(hooks.preRenders, 2);
    EXPECT_EQ(camera.LastFrameImage(), "Cam frame 2");
    EXPECT_EQ(camera.LastOutputImage(), "B(A(Cam frame 2))") << "in component order";
    EXPECT_EQ(camera.targetTexture->image, camera.LastOutputImage());
    EXPECT_EQ(engine::ShaderGlobals::Current().GetVector("offsets"), (engine::Vector4{1.f, 2.f, 3.f, 4.f}));
    EXPECT_EQ(engine::ShaderGlobals::Current().GetTexture("_Grab"), "_Temp");

    // With B disabled the chain must still end in the camera's output, so A's result is expected
    // alone. The frame number goes on to 3 because the camera itself kept rendering.
    second.SetEnabled(false);
    camera.RemoveCommandBuffer(engine::CameraEvent::BeforeForwardAlpha, *buffer);
    h.frames.StepFrames(1);
    EXPECT_EQ(camera.LastOutputImage(), "A(Cam frame 3)");
    EXPECT_TRUE(camera.GetCommandBuffers(engine::CameraEvent::BeforeForwardAlpha).empty());
    camera.SetEnabled(false);
    h.frames.StepFrames(1);
    EXPECT_EQ(camera.RenderCount(), 3) << "a disabled camera does not render";
}

TEST(GraphicsRecordTest, AMeshDrawnIsSeenForItsFrameOnly) {
    EngineHarness h;
    auto mesh = std::make_shared<engine::Mesh>();
    auto material = std::make_shared<engine::Material>("Ghost");
    h.frames.StepFrames(1);
    // The same mesh, matrix, material and layer twice: draws are not merged, so two records are
    // expected. The next frame step drops both.
    engine::Graphics::DrawMesh(mesh, engine::Matrix4x4::Identity(), material, 9);
    engine::Graphics::DrawMesh(mesh, engine::Matrix4x4::Identity(), material, 9);
    ASSERT_EQ(engine::Graphics::DrawnThisFrame().size(), 2u);
    EXPECT_EQ(engine::Graphics::DrawnThisFrame()[0].layer, 9);
    h.frames.StepFrames(1);
    EXPECT_TRUE(engine::Graphics::DrawnThisFrame().empty());
}

TEST(ParticleBufferTest, EmittedParticlesMoveAgeAndDieAndCollisionsAreKeptPerObject) {
    EngineHarness h;
    engine::GameObject& go = h.world.CreateObject("Sparks");
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.SetStartLifetime(0.1f);
    ps.SetStartSpeed(6.f);
    ps.SetMaxParticles(3);
    // Five are asked for with a maximum of three, so two are dropped and the count stays at 3.
    ps.Emit(5);
    EXPECT_EQ(ps.ParticleCount(), 3) << "no more than the maximum";
    h.frames.StepFrames(3);
    std::vector<engine::Particle> live;
    ASSERT_EQ(ps.GetParticles(live), 3);
    // Three frames of 1/60 s at speed 6 move a particle 6 * 3 / 60 = 0.3 along z, the direction it
    // is emitted in by default.
    EXPECT_NEAR(live[0].position.z, 6.f * 3.f / 60.f, 1e-4f);
    // Seven frames in all make about 0.117 s, past the 0.1 s lifetime. Six would land right on the
    // limit, where float rounding could decide.
    h.frames.StepFrames(4);
    EXPECT_EQ(ps.ParticleCount(), 0) << "their lifetime is up";
    // The last number of each particle is its remaining lifetime: the one with 1 stays and the one
    // with 0 is dropped at once, without a frame step.
    ps.SetParticles({{{}, {}, 1.f}, {{}, {}, 0.f}}, 2);
    EXPECT_EQ(ps.ParticleCount(), 1) << "one set without lifetime left dies";
    ps.Stop(true, true);
    EXPECT_EQ(ps.ParticleCount(), 0);

    engine::GameObject& wall = h.world.CreateObject("Wall");
    engine::GameObject& floor = h.world.CreateObject("Floor");
    // The floor's collision comes between the wall's two, so a list shared by all objects would
    // give three events, or the wrong one at index 1.
    ps.Collide(wall, {1.f, 0.f, 0.f});
    ps.Collide(floor, {0.f, 0.f, 0.f});
    ps.Collide(wall, {2.f, 0.f, 0.f});
    std::vector<engine::ParticleCollisionEvent> events;
    ASSERT_EQ(ps.GetCollisionEvents(wall, events), 2);
    EXPECT_EQ(events[1].intersection, (engine::Vector3{2.f, 0.f, 0.f}));
}

TEST(MeshRecordTest, CombinedMeshesCarryTheirMatricesAndBakedPosesAndTexturePixelsReadClamped) {
    EngineHarness h;
    auto triangle = std::make_shared<engine::Mesh>();
    triangle->SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}});
    triangle->SetTriangles({0, 1, 2});
    engine::GameObject& go = h.world.CreateObject("Body");
    auto& skinned = go.AddComponent<engine::SkinnedMeshRenderer>();
    skinned.sharedMesh = triangle;
    auto baked = std::make_shared<engine::Mesh>();
    skinned.BakeMesh(*baked);
    EXPECT_EQ(baked->Vertices(), triangle->Vertices());
    // The entry without a mesh is skipped and takes up no vertices. The second triangle's indices
    // are therefore shifted by the 3 vertices before it, 0, 1, 2 becoming 3, 4, 5, and its last
    // vertex (0, 1, 0) moves to (0, 1, 5).
    const engine::Mesh combined =
        engine::CombineMeshes({{baked, engine::Matrix4x4::Identity()},
                               {nullptr},
                               {baked, engine::Matrix4x4::Translate({0.f, 0.f, 5.f})}});
    ASSERT_EQ(combined.Vertices().size(), 6u);
    EXPECT_EQ(combined.Vertices()[5], (engine::Vector3{0.f, 1.f, 5.f}));
    EXPECT_EQ(combined.Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Setting index 1 first leaves index 0 at zero, and reading index 7, which was never set, also
    // gives zero instead of failing.
    skinned.SetBlendShapeWeight(1, 40.f);
    EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(1), 40.f);
    EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(0), 0.f);
    EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(7), 0.f);

    // Two RGBA pixels in one row take 2 * 4 = 8 bytes, red first and then green. Pixel (5, -3)
    // clamps to (1, 0), the green one.
    engine::Texture2D texture(2, 1, engine::TextureFormat::RGBA32, false);
    texture.LoadRawTextureData({255, 0, 0, 255, 0, 255, 0, 255});
    EXPECT_EQ(texture.GetPixel(5, -3), (engine::Color{0.f, 1.f, 0.f, 1.f})) << "clamped to the last column";
    EXPECT_EQ(texture.GetPixel(0, 0), (engine::Color{1.f, 0.f, 0.f, 1.f}));
}

} // namespace
