// The render helpers: the colour approach moves 4 % a frame at speed 2 and 0.02 s and lands on the target
// within 0.01; the glass blur's four levels at 1920 x 1080 and its single rebuild after a rotation; the
// bloom hands every frame on unchanged; the heat distortion renders into a texture reduced by its
// downsample only while the style asks for it; the light map's direction by its volume's number; and the
// brightness, batching and world-position helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Batching.h"
#include "engine/CommandBuffer.h"
#include "engine/Material.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/VirtualCamera.h"
#include "engine/animation/InstancedAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/data/sceneconfig/IStyleScene.h"
#include "game/entity/AnimController.h"
#include "game/entity/PreDealShaderWarmUp.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/render/ColorSetManager.h"
#include "game/scene_art/render/RenderHelpers.h"
#include "support/SceneArtRig.h"

namespace game {
namespace {

using sceneart::SceneArtRig;

// Each call moves a channel by the distance left times speed times frame time, 2 x 0.02 = 0.04, so
// 0.96^n of the way is left after n calls. That is 0.0103 after 112 calls and 0.0099 after 113,
// and the 113th call already returns the target itself: the distance is compared after the move,
// not before it.
TEST(ColorSetManagerTest,
     SetColorMovesFourPercentAFrameAtSpeedTwoAndSnapsOnceEveryChannelIsWithinAHundredth) {
    SceneArtRig rig(0.02f);
    // SetColor is given no frame time, so one frame runs first to put the 0.02 s into Time that
    // the numbers below depend on.
    rig.Step();
    ASSERT_FLOAT_EQ(engine::Time::DeltaTime(), 0.02f);
    const engine::Color black(0.f, 0.f, 0.f, 1.f);
    const engine::Color white(1.f, 1.f, 1.f, 1.f);
    engine::Color c = ColorSetManager::Instance().SetColor(black, white, 2.f);
    EXPECT_NEAR(c.r, 0.04f, 1e-6f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
    // The call above counts as the first frame. The limit of 200 ends the loop, with a failing
    // count, should the colour never land.
    int frames = 1;
    while (c != white && frames < 200) {
        const engine::Color before = c;
        c = ColorSetManager::Instance().SetColor(c, white, 2.f);
        ++frames;
        // The landing is a jump over all that is left, about 0.0103, where 4 % of it would be
        // 0.0004, so that frame is kept out of the check.
        if (c != white) {
            EXPECT_NEAR(c.g - before.g, (1.f - before.g) * 0.04f, 1e-5f);
        }
    }
    EXPECT_EQ(frames, 113) << "0.96^113 is the first power at or below 0.01";
    EXPECT_EQ(ColorSetManager::Instance().SetColor(white, white, 2.f), white);
}

// With a limit of 0.011, differences of 0.01 in red and green are close and 0.02 in blue is not.
// The two close cases differ by a full 1 in alpha, so they would fail if alpha counted. A failing
// case is told apart by its blue value.
TEST(ColorSetManagerTest, ColorContrastComparesRedGreenAndBlueButNotAlpha) {
    const struct {
        engine::Color b;
        bool close;
    } cases[] = {{{0.51f, 0.49f, 0.5f, 0.f}, true},
                 {{0.5f, 0.5f, 0.52f, 1.f}, false},
                 {{0.5f, 0.5f, 0.5f, 0.f}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ColorSetManager::ColorContrast({0.5f, 0.5f, 0.5f, 1.f}, c.b, 0.011f), c.close) << c.b.b;
}

// ---- glass blur

const engine::RenderCommand* BlurTemporary(const engine::CommandBuffer& buffer, const std::string& id) {
    // The result points into the buffer's own command list, so it must not be kept across a
    // rebuild or after the blur is disabled. Null means no temporary of that name was requested.
    for (const engine::RenderCommand& c : buffer.Commands())
        if (c.kind == engine::RenderCommand::Kind::GetTemporaryRT && c.name == id) return &c;
    return nullptr;
}

// Keeps the order in which the commands were recorded. The test relies on it: level i has its
// horizontal offset at 2 * i and its vertical one at 2 * i + 1.
std::vector<engine::Vector4> BlurOffsets(const engine::CommandBuffer& buffer) {
    std::vector<engine::Vector4> out;
    for (const engine::RenderCommand& c : buffer.Commands())
        if (c.kind == engine::RenderCommand::Kind::SetGlobalVector && c.name == "offsets")
            out.push_back(c.vector);
    return out;
}

// The first level is a quarter of the screen and each further one half of the level before,
// rounded down: 1080 gives 270, 135, 67 and 33. An offset is two texels of its own level, so level
// 0 has 2 / 480 across and 2 / 270 down.
TEST(CommandBufferTestTest, AtNineteenTwentyByTenEightyTheFourBlurLevelsAndTheirOffsetsArePublished) {
    // The screen is made before the component, because the buffer is recorded from its size as
    // soon as the component is added, with no frame in between.
    engine::Screen screen(1920, 1080);
    SceneArtRig rig;
    engine::Camera& camera = rig.MainCamera();
    auto& blur = camera.GetGameObject().AddComponent<CommandBufferTest>();
    ASSERT_NE(blur.Buffer(), nullptr) << "built when enabled";
    EXPECT_EQ(blur.Buffer()->name, CommandBufferTest::BufferName);
    const int sizes[4][2] = {{480, 270}, {240, 135}, {120, 67}, {60, 33}};
    const std::vector<engine::Vector4> offsets = BlurOffsets(*blur.Buffer());
    // Four levels with two passes each. This has to be an assertion that stops the test, as the
    // loop indexes up to offsets[7].
    ASSERT_EQ(offsets.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (const char* temp : {"_Temp0", "_Temp1"}) {
            const engine::RenderCommand* level =
                BlurTemporary(*blur.Buffer(), "_Grab" + std::to_string(i) + temp);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->width, sizes[i][0]);
            EXPECT_EQ(level->height, sizes[i][1]);
            EXPECT_EQ(level->filter, engine::FilterMode::Bilinear);
        }
        EXPECT_FLOAT_EQ(offsets[2 * i].x, 2.f / static_cast<float>(sizes[i][0]));
        EXPECT_FLOAT_EQ(offsets[2 * i + 1].y, 2.f / static_cast<float>(sizes[i][1]));
    }
    // The buffer has only been recorded so far. A rendered frame carries it out, and then the last
    // level's texture can be read from the globals.
    rig.Step();
    EXPECT_EQ(camera.GetCommandBuffers(engine::CameraEvent::BeforeForwardAlpha).size(), 1u);
    EXPECT_EQ(engine::ShaderGlobals::Current().GetTexture("_GrabBlurTexture_3"), "_Grab3_Temp0");
    EXPECT_EQ(blur.BuildCount(), 1);

    // Width and height change places, so the first level becomes 1080 / 4 = 270 wide. Three frames
    // follow to show that the new size causes one rebuild and not one per frame.
    screen.SetResolution(1080, 1920); // a rotation
    rig.Step(3);
    EXPECT_EQ(blur.BuildCount(), 2) << "rebuilt once, before the next render";
    EXPECT_EQ(camera.GetCommandBuffers(engine::CameraEvent::BeforeForwardAlpha).size(), 1u)
        << "the old one detached";
    EXPECT_EQ(BlurTemporary(*blur.Buffer(), "_Grab0_Temp0")->width, 270);
    EXPECT_EQ(blur.ScreenResolution(), (engine::Vector2{1080.f, 1920.f}));

    // Disabling has to undo both halves of the setup: the buffer is taken off the camera and the
    // component lets go of it.
    blur.SetEnabled(false);
    EXPECT_TRUE(camera.GetCommandBuffers(engine::CameraEvent::BeforeForwardAlpha).empty());
    EXPECT_EQ(blur.Buffer(), nullptr);
}

// ---- image effects

TEST(CustomBloomTest, AFrameThroughTheBloomIsTheFrameBeforeIt) {
    SceneArtRig rig;
    engine::Camera& camera = rig.MainCamera();
    // With a target texture the test can also follow the image to where the camera finally
    // delivers it.
    camera.targetTexture = std::make_shared<engine::RenderTexture>();
    camera.GetGameObject().AddComponent<CustomBloom>();
    rig.Step(2);
    // Two empty images would be equal too, so the comparison below means something only after this
    // check.
    EXPECT_FALSE(camera.LastFrameImage().empty());
    EXPECT_EQ(camera.LastOutputImage(), camera.LastFrameImage()) << "handed on unchanged, never black";
    EXPECT_EQ(camera.targetTexture->image, camera.LastFrameImage());
}

// A camera with the heat distortion and a scene style that does or does not ask for it. The
// members are built in the order they stand here, so both components already exist when the
// constructor's body hands over the style and the effect's values; the two frames at the end let
// them take effect.
struct DistortionRig {
    SceneArtRig rig;
    engine::Camera& camera = rig.MainCamera();
    StyleScenesSetting& setting = rig.Make("Style").AddComponent<StyleScenesSetting>();
    PostProcessing_HotDisturbance& heat =
        camera.GetGameObject().AddComponent<PostProcessing_HotDisturbance>();

    explicit DistortionRig(bool hot) {
        camera.SetPixelSize(1280, 720);
        auto style = std::make_shared<IStyleScene>("Presets/Hot.asset");
        style->onHotDistrot = hot;
        setting.CurrStyle = style;
        heat.renderShader = "MyShader/HotDistrot";
        heat.noiseMap = "Textures/Noise";
        heat.hotStrength = 0.3f;
        heat.hotSpeed = 2.f;
        // The downsample is a count of halvings, not a divisor: 2 turns 1280 x 720 into 320 x 180,
        // where dividing by 2 would give 640 x 360.
        heat.downsample = 2;
        rig.Step(2);
    }
};

TEST(PostProcessingHotDisturbanceTest,
     WhileTheStyleAsksForItTheFrameRunsThroughTheShaderIntoATextureReducedByItsDownsample) {
    DistortionRig hot(true);
    ASSERT_TRUE(hot.heat.OnDistrot());
    ASSERT_NE(hot.heat.DownTexture(), nullptr);
    EXPECT_EQ(hot.heat.DownTexture()->width, 320);
    EXPECT_EQ(hot.heat.DownTexture()->height, 180);
    EXPECT_EQ(hot.heat.DownTexture()->format, engine::RenderTextureFormat::RGB111110Float);
    // Images are described by text here: a pass writes its shader's name around the image it read.
    // This therefore proves that the frame went through the shader exactly once.
    EXPECT_EQ(hot.camera.LastOutputImage(), "MyShader/HotDistrot(" + hot.camera.LastFrameImage() + ")");
    const engine::Material& material = *hot.heat.RenderMaterial();
    EXPECT_EQ(material.GetTexture("_NoiseTex"), "Textures/Noise");
    EXPECT_FLOAT_EQ(material.GetFloat("_DistrotStrength"), 0.3f);
    EXPECT_FLOAT_EQ(material.GetFloat("_DistrotSpeed"), 2.f);

    // The same setup with the style's flag off: the frame is handed on as it was and no reduced
    // texture is made.
    DistortionRig cool(false);
    EXPECT_EQ(cool.camera.LastOutputImage(), cool.camera.LastFrameImage());
    EXPECT_EQ(cool.heat.DownTexture(), nullptr);
}

// ---- light map

TEST(CustomLightMapTest, TheVolumesNumberAfterItsTenCharacterPrefixPicksTheDirectionAndAnyOtherLeavesIt) {
    // "CMConfiner" has ten characters, so the number is read from index 10. 1 to 4 choose z, x, y
    // and w in that order. A 5 has no direction, "A" is no number and "Short" ends before index
    // 10; these three must leave the old value alone.
    const struct {
        const char* volume;
        engine::Vector4 direction;
    } cases[] = {{"CMConfiner1", {0.f, 0.f, 1.f, 0.f}}, {"CMConfiner2", {1.f, 0.f, 0.f, 0.f}},
                 {"CMConfiner3", {0.f, 1.f, 0.f, 0.f}}, {"CMConfiner4", {0.f, 0.f, 0.f, 1.f}},
                 {"CMConfiner5", {9.f, 9.f, 9.f, 9.f}}, {"CMConfinerA", {9.f, 9.f, 9.f, 9.f}},
                 {"Short", {9.f, 9.f, 9.f, 9.f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        SceneArtRig rig;
        // Four nines are a value no direction has, so a direction left untouched can be told from
        // one that was written.
        engine::ShaderGlobals::Current().SetVector("_LightMapDirection", {9.f, 9.f, 9.f, 9.f});
        auto& volume = rig.Make(c.volume).AddComponent<engine::BoxCollider>();
        engine::GameObject& vcamObject = rig.Make("CM vcam");
        auto& vcam = vcamObject.AddComponent<engine::VirtualCamera>();
        vcam.SetHasConfiner(true);
        // The direction comes from the name of the object holding this collider, which is why each
        // case names its object after the volume.
        vcam.SetConfinerVolume(&volume);
        auto& map = vcamObject.AddComponent<CustomLightMap>();
        map.lightMap = "Textures/LightMap01";
        map.lightMapOffset = {1.f, 2.f, 3.f, 4.f};
        rig.Step();
        const engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();
        EXPECT_EQ(globals.GetVector("_LightMapDirection"), c.direction);
        EXPECT_EQ(globals.GetTexture("_LightMap"), "Textures/LightMap01");
        EXPECT_EQ(globals.GetVector("_LightMapOffset"), (engine::Vector4{1.f, 2.f, 3.f, 4.f}));
        // The test sets no size, so 150 is what the component publishes by itself.
        EXPECT_FLOAT_EQ(globals.GetFloat("_LightMapSize"), 150.f);
    }
}

// ---- small helpers

TEST(RenderHelpersTest, BrightnessBatchingAndWorldPositionsReachTheirImageBatchAndRenderers) {
    SceneArtRig rig;
    engine::GameObject& ui = rig.Make("Glow");
    auto& image = ui.AddComponent<engine::ui::Image>();
    auto& brightness = ui.AddComponent<ShaderBrightness>();
    brightness.brightness = 1.7f;
    rig.Step();
    ASSERT_NE(image.material, nullptr);
    EXPECT_FLOAT_EQ(image.material->GetFloat("_Brightness"), 1.7f);
    // A second value after the first frame shows that the brightness is passed on again and not
    // just once at the start.
    brightness.brightness = 0.4f;
    rig.Step();
    EXPECT_FLOAT_EQ(image.material->GetFloat("_Brightness"), 0.4f) << "every frame";

    engine::GameObject& piece = rig.Make("Piece");
    // The child has to be there before the combining component is added: the batch is checked
    // without a frame in between, so the children are gathered at that moment.
    rig.Make("Rock", {}, &piece).AddComponent<engine::MeshRenderer>();
    piece.AddComponent<PrefabCombineMesh>();
    ASSERT_EQ(engine::Batching::Combined().size(), 1u);
    EXPECT_EQ(engine::Batching::Combined().front().rootName, "Piece");
    EXPECT_EQ(engine::Batching::Combined().front().renderers.size(), 1u);

    engine::GameObject& crowd = rig.Make("Crowd", {1.f, 0.f, 0.f});
    auto& near = rig.Make("Near", {0.f, 0.f, 2.f}, &crowd).AddComponent<engine::MeshRenderer>();
    engine::GameObject& hidden = rig.Make("Hidden", {}, &crowd);
    auto& off = hidden.AddComponent<engine::MeshRenderer>();
    // Switched off before the component is added, so that it is already inactive whenever the
    // children are gone through.
    hidden.SetActive(false);
    crowd.AddComponent<RandomInstanceAnim>();
    rig.Step();
    // The expected value is the renderer's world position, with w left at 0, and not its place
    // under the crowd.
    const engine::Vector3 at = near.GetTransform().Position();
    EXPECT_EQ(near.GetPropertyBlock().GetVector("_WorldPos"), (engine::Vector4{at.x, at.y, at.z, 0.f}));
    EXPECT_FALSE(off.HasPropertyBlock()) << "active children only";
}

TEST(PreDealShaderWarmUpTest, TheModelPlaysItsIdleThroughAnAnimControllerAndLeavesTheViewAfterThreeTenths) {
    SceneArtRig rig;
    engine::GameObject& model = rig.Make("WarmUp", {2.f, 3.f, 4.f});
    auto& instancing = rig.Make("Body", {}, &model).AddComponent<engine::InstancedAnimation>();
    auto& warmUp = model.AddComponent<PreDealShaderWarmUp>();
    // Assigned after the component was added and before the first frame, which is early enough:
    // the controller found after that frame already holds this instance.
    warmUp.m_AnimaInstancing = &instancing;
    rig.Step();
    const AnimController* controller = model.GetComponent<AnimController>();
    ASSERT_NE(controller, nullptr) << "added on its object";
    EXPECT_EQ(controller->AnimInstance(), &instancing);
    EXPECT_FLOAT_EQ(model.GetTransform().LocalPosition().z, 4.f);
    // Gives the number of frames until z changes, at most 60. The first frame above isn't counted,
    // which is one reason for the tolerance of one and a half frames below.
    const int moved = rig.StepUntil([&] { return model.GetTransform().LocalPosition().z != 4.f; }, 60);
    EXPECT_NEAR(rig.Seconds(moved), PreDealShaderWarmUp::InViewSeconds, 1.5f * rig.step);
    // Only z is changed to take the model out of view; x and y keep the values it was placed with.
    EXPECT_EQ(model.GetTransform().LocalPosition(),
              (engine::Vector3{2.f, 3.f, PreDealShaderWarmUp::OutOfViewZ}));
}

} // namespace
} // namespace game
