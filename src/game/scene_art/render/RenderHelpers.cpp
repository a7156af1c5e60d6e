/*
 * Feeds scene shaders from a set of independent components, each driven by its own engine
 * callbacks. Settings come in through Load, and values go out as global shader values, as material
 * or per-renderer properties, or as work done on the rendered frame. The glass blur records its
 * commands once and repeats them until the screen size changes, while the heat distortion decides
 * frame by frame from a flag refreshed in the physics step. Resources such as materials, textures
 * and the command buffer are made when first needed and then kept in members.
 */
#include "game/scene_art/render/RenderHelpers.h"

#include <charconv>

#include "engine/Batching.h"
#include "engine/CommandBuffer.h"
#include "engine/ContentJson.h"
#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/ShaderGlobals.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "framework/Log.h"
#include "game/scene_art/StyleScenesSetting.h"

namespace game {

// ---------------------------------------------------------------- glass blur

void CommandBufferTest::OnEnable() {
    // Build does nothing while a buffer exists, so the old one has to go first for a new one to be
    // recorded.
    Cleanup();
    Build();
}

void CommandBufferTest::OnPreRender() {
    const engine::Screen& screen = engine::Screen::Main();
    // Cleanup drops the buffer recorded for the old size, and the Build below then records a new
    // one. With the size unchanged Build returns at once, unless no camera was found earlier, in
    // which case this is the retry.
    if (_ScreenResolution !=
        engine::Vector2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height())))
        Cleanup();
    Build();
}

void CommandBufferTest::Build() {
    // The buffer doubles as the "already built" flag. It is created only after the camera has been
    // found, so a failed attempt can be repeated.
    if (m_commandBuffer) return;
    engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    mainCamera = camera;
    _Material = std::make_shared<engine::Material>(BlurShader);
    const engine::DeviceInfo* device = engine::DeviceInfo::Current();
    // HDR needs both an HDR camera and a device that supports the format; when no device is known,
    // support is assumed.
    const engine::RenderTextureFormat format =
        camera->Hdr() && (device == nullptr || device->SupportsRenderTargetFormat("DefaultHDR"))
            ? engine::RenderTextureFormat::DefaultHDR
            : engine::RenderTextureFormat::ARGB32;
    m_commandBuffer = std::make_shared<engine::CommandBuffer>();
    m_commandBuffer->name = BufferName;
    const engine::Screen& screen = engine::Screen::Main();
    const int width = screen.Width();
    const int height = screen.Height();
    // These calls only record commands; the camera runs them later at the event given below. On a
    // 1920 x 1080 screen the levels are 480 x 270, 240 x 135, 120 x 67 and 60 x 33, as the
    // division drops the remainder.
    for (int i = 0; i < Levels; ++i) {
        const int divisor = 4 << i;
        const int levelWidth = width / divisor;
        const int levelHeight = height / divisor;
        const std::string copy = "_ScreenCopyTexture";
        const std::string temp0 = "_Grab" + std::to_string(i) + "_Temp0";
        const std::string temp1 = "_Grab" + std::to_string(i) + "_Temp1";
        m_commandBuffer->GetTemporaryRT(copy, -1, -1, 0, engine::FilterMode::Bilinear, format);
        m_commandBuffer->Blit(engine::CommandBuffer::CurrentActive, copy);
        m_commandBuffer->GetTemporaryRT(temp0, levelWidth, levelHeight, 0, engine::FilterMode::Bilinear,
                                        format);
        m_commandBuffer->GetTemporaryRT(temp1, levelWidth, levelHeight, 0, engine::FilterMode::Bilinear,
                                        format);
        m_commandBuffer->Blit(copy, temp0);
        // The full-size copy is needed only to fill temp0, so it is released here and requested
        // anew by the next level.
        m_commandBuffer->ReleaseTemporaryRT(copy);
        // The offset is recorded before the blit that reads it and replaced before the next, so
        // the order of these four commands decides the blur direction. For a level 480 wide it is
        // 2 / 480, a step of two texels.
        m_commandBuffer->SetGlobalVector("offsets", {2.f / static_cast<float>(levelWidth), 0.f, 0.f, 0.f});
        m_commandBuffer->Blit(temp0, temp1, _Material.get());
        m_commandBuffer->SetGlobalVector("offsets", {0.f, 2.f / static_cast<float>(levelHeight), 0.f, 0.f});
        // The second pass writes back into temp0, so that texture holds the finished blur and is
        // the one published.
        m_commandBuffer->Blit(temp1, temp0, _Material.get());
        m_commandBuffer->SetGlobalTexture("_GrabBlurTexture_" + std::to_string(i), temp0);
    }
    camera->AddCommandBuffer(engine::CameraEvent::BeforeForwardAlpha, m_commandBuffer);
    // OnPreRender compares the screen with this size, so it must be the one the levels were
    // computed from.
    _ScreenResolution = {static_cast<float>(width), static_cast<float>(height)};
    ++m_Builds;
}

void CommandBufferTest::Cleanup() {
    if (!m_commandBuffer) return;
    // The camera may already be gone, and then there is nothing to detach from. The event has to
    // match the one used in Build.
    if (engine::Camera* camera = mainCamera.Get())
        camera->RemoveCommandBuffer(engine::CameraEvent::BeforeForwardAlpha, *m_commandBuffer);
    m_commandBuffer.reset();
    // The recorded blits were given a plain pointer to this material, so it is let go only after
    // the buffer has been detached and dropped.
    _Material.reset();
}

// ---------------------------------------------------------------- bloom

void CustomBloom::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    ReadIf(fields, "UseBloom", UseBloom, ReadBool);
    ReadIf(fields, "downsample", downsample, ReadInt);
    ReadIf(fields, "bloomFactor", bloomFactor, ReadFloat);
}

void CustomBloom::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // The bloom draws nothing of its own: the frame goes on as it came, never as a black image.
    engine::Graphics::Blit(source, destination);
}

// ---------------------------------------------------------------- heat distortion

void PostProcessing_HotDisturbance::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    ReadIf(fields, "renderShader", renderShader, ReadString);
    ReadIf(fields, "noiseMap", noiseMap, ReadString);
    ReadIf(fields, "hotStrength", hotStrength, ReadFloat);
    ReadIf(fields, "hotSpeed", hotSpeed, ReadFloat);
    ReadIf(fields, "downsample", downsample, ReadInt);
}

void PostProcessing_HotDisturbance::OnStart() {
    engine::Engine* engine = engine::Engine::Current();
    _sceneSetting = engine != nullptr ? engine->GetWorld().FindFirst<StyleScenesSetting>() : nullptr;
}

void PostProcessing_HotDisturbance::OnPhysicsStep() {
    // Polled every physics step, so a change of style shows from the next step on. Without a
    // setting or a current style the distortion is off.
    const StyleScenesSetting* setting = _sceneSetting.Get();
    onDistrot = setting != nullptr && setting->CurrStyle != nullptr && setting->CurrStyle->onHotDistrot;
}

void PostProcessing_HotDisturbance::OnRenderImage(engine::RenderTexture& source,
                                                  engine::RenderTexture& destination) {
    // The frame still has to be copied when nothing is distorted, because destination receives its
    // image only from this method.
    if (renderShader.empty() || !onDistrot) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // Created on first use and again after OnDisable has dropped it. The values below are set
    // every frame, so changes to the fields take effect at once.
    if (!renderMat) renderMat = std::make_shared<engine::Material>(renderShader);
    renderMat->SetTexture("_NoiseTex", noiseMap);
    renderMat->SetFloat("_DistrotStrength", hotStrength);
    renderMat->SetFloat("_DistrotSpeed", hotSpeed);
    if (!downRt) {
        const engine::Camera* camera = engine::Camera::Main();
        const int width = camera != nullptr ? camera->PixelWidth() : source.width;
        const int height = camera != nullptr ? camera->PixelHeight() : source.height;
        downRt = std::make_shared<engine::RenderTexture>();
        // Each bit of downsample halves the size: a width of 1920 becomes 960 at 1 and 480 at 2.
        // The source's size stands in when there is no main camera.
        downRt->width = width >> downsample;
        downRt->height = height >> downsample;
        downRt->format = engine::RenderTextureFormat::RGB111110Float;
        downRt->hidden = true;
    }
    // The distortion shader runs at the reduced size; the second blit only scales its result to
    // the destination.
    engine::Graphics::Blit(source, *downRt, renderMat.get());
    engine::Graphics::Blit(*downRt, destination);
}

// ---------------------------------------------------------------- light map

void CustomLightMap::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    ReadIf(fields, "lightMapOffset", lightMapOffset, ReadVector4);
    ReadIf(fields, "lightMap", lightMap, ReadString);
    ReadIf(fields, "mapSize", mapSize, ReadFloat);
}

void CustomLightMap::OnStart() {
    // These values are global and set once at start, so a later change to the fields is not
    // published. They go out even when the direction below cannot be determined.
    engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();
    globals.SetVector("_LightMapOffset", lightMapOffset);
    globals.SetTexture("_LightMap", lightMap);
    globals.SetFloat("_LightMapSize", mapSize);

    const engine::VirtualCamera* vcam = GetGameObject().GetComponent<engine::VirtualCamera>();
    const engine::Collider* volume = vcam != nullptr ? vcam->ConfinerVolume() : nullptr;
    if (volume == nullptr) return;
    const std::string& name = volume->GetGameObject().Name();
    int index = 0;
    // A name of ten characters or fewer has no room for a number and gives null, which leads to
    // the warning.
    const char* first = name.size() > VolumePrefixLength ? name.data() + VolumePrefixLength : nullptr;
    const char* last = name.data() + name.size();
    // The whole rest of the name must be the number: "CameraArea2" gives 2, while "CameraArea2b"
    // stops at the b and is refused. A number too large for int still consumes its digits but
    // leaves index at 0, which the switch ignores.
    if (first == nullptr || std::from_chars(first, last, index).ptr != last) {
        fw::Log::Warning("CustomLightMap: the confiner volume '" + name +
                         "' has no number after its first 10 characters; the light-map direction stays");
        return;
    }
    // Each number selects one component of the vector: 1 is z, 2 is x, 3 is y and 4 is w. Other
    // numbers leave the global direction as it was.
    switch (index) {
    case 1:
        globals.SetVector("_LightMapDirection", {0.f, 0.f, 1.f, 0.f});
        break;
    case 2:
        globals.SetVector("_LightMapDirection", {1.f, 0.f, 0.f, 0.f});
        break;
    case 3:
        globals.SetVector("_LightMapDirection", {0.f, 1.f, 0.f, 0.f});
        break;
    case 4:
        globals.SetVector("_LightMapDirection", {0.f, 0.f, 0.f, 1.f});
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- small ones

void ShaderBrightness::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "brightness", brightness, engine::content::ReadFloat);
}

void ShaderBrightness::OnFrameUpdate() {
    auto* image = GetGameObject().GetComponent<engine::ui::Image>();
    if (image == nullptr) return;
    // The image's own material (the default UI material until it has one).
    if (!image->material) image->material = std::make_shared<engine::Material>("UI/Default");
    // Written every frame so that changes to brightness show. The value goes into the material
    // itself, so images sharing that material change with it.
    image->material->SetFloat("_Brightness", brightness);
}

void PrefabCombineMesh::OnEnable() {
    // Runs on every enable, not only the first.
    engine::Batching::CombineStatic(GetGameObject());
}

void RandomInstanceAnim::OnStart() {
    for (engine::Renderer* renderer : GetGameObject().FindAllInChildren<engine::Renderer>()) {
        engine::MaterialPropertyBlock block;
        // The position is read once at start, so a renderer that moves later keeps its starting
        // position in "_WorldPos".
        const engine::Vector3 p = renderer->GetTransform().Position();
        block.SetVector("_WorldPos", {p.x, p.y, p.z, 0.f});
        renderer->SetPropertyBlock(block);
    }
}

} // namespace game
