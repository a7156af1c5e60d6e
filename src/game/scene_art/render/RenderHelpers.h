#pragma once
// Scene components that prepare what the battle and menu shaders read:
// - CommandBufferTest, on a camera, publishes four blurred copies of the screen for glass surfaces: a
//   command buffer "BlurGlass" that, before the camera's transparent pass, copies the screen down to a
//   quarter, an eighth, a sixteenth and a thirty-second of its size (integer division), blurs each
//   across and then down through "Hidden/SeparableGlassBlur" with "offsets" 2 / the level's width and
//   2 / its height, and publishes it as "_GrabBlurTexture_0".."_GrabBlurTexture_3". It is rebuilt before
//   the next render after the screen's size changes. No shipped scene carries it.
// - CustomBloom keeps its settings and hands each frame on unchanged.
// - PostProcessing_HotDisturbance, on a camera, runs each frame through its distortion shader into a
//   texture reduced by `downsample` bits while the scene's current style asks for heat distortion, and
//   copies it unchanged otherwise.
// - CustomLightMap publishes the light map and, by the number after the first ten characters of the
//   name of its virtual camera's confiner volume, the light-map direction.
// - ShaderBrightness sets "_Brightness" of its image's material every frame.
// - PrefabCombineMesh statically batches the meshes under its object when enabled.
// - RandomInstanceAnim gives each renderer of its object and active children its world position as
//   "_WorldPos" at start.
//
// Authored fields: CustomBloom "UseBloom" (true), "downsample" (1), "bloomFactor" (0.5);
// PostProcessing_HotDisturbance "renderShader", "noiseMap", "hotStrength", "hotSpeed", "downsample" (1);
// CustomLightMap "lightMapOffset" ([x,y,z,w]), "lightMap", "mapSize" (150); ShaderBrightness "brightness".
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {
class CommandBuffer;
class Material;
class RenderTexture;
} // namespace engine

namespace game {

class StyleScenesSetting;

class CommandBufferTest : public engine::Behaviour, public engine::ICameraPreRender {
public:
    static constexpr const char* BlurShader = "Hidden/SeparableGlassBlur";
    static constexpr const char* BufferName = "BlurGlass";
    static constexpr int Levels = 4;

    CommandBufferTest() = default;
    CommandBufferTest(const CommandBufferTest& other) : engine::Behaviour(other) {}

    const std::shared_ptr<engine::CommandBuffer>& Buffer() const { return m_commandBuffer; }
    const engine::Vector2& ScreenResolution() const { return _ScreenResolution; }
    // How often the buffer was built.
    int BuildCount() const { return m_Builds; }

    void OnEnable() override;
    void OnDisable() override { Cleanup(); }
    void OnPreRender() override;

private:
    void Build();
    void Cleanup();

    std::shared_ptr<engine::CommandBuffer> m_commandBuffer;
    engine::Ref<engine::Camera> mainCamera;
    std::shared_ptr<engine::Material> _Material;
    engine::Vector2 _ScreenResolution;
    int m_Builds = 0;
};

class CustomBloom : public engine::Behaviour, public engine::IImageEffect {
public:
    void Load(const nlohmann::json& fields) override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    bool UseBloom = true;
    int downsample = 1;
    float bloomFactor = 0.5f;
};

class PostProcessing_HotDisturbance : public engine::Behaviour, public engine::IImageEffect {
public:
    PostProcessing_HotDisturbance() = default;
    PostProcessing_HotDisturbance(const PostProcessing_HotDisturbance& other)
        : engine::Behaviour(other), renderShader(other.renderShader), noiseMap(other.noiseMap),
          hotStrength(other.hotStrength), hotSpeed(other.hotSpeed), downsample(other.downsample) {}

    // The reduced texture and the material, once made.
    const std::shared_ptr<engine::RenderTexture>& DownTexture() const { return downRt; }
    const std::shared_ptr<engine::Material>& RenderMaterial() const { return renderMat; }
    bool OnDistrot() const { return onDistrot; }

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override { renderMat.reset(); }
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    std::string renderShader;
    std::string noiseMap;
    float hotStrength = 0.f;
    float hotSpeed = 0.f;
    int downsample = 1;

private:
    std::shared_ptr<engine::Material> renderMat;
    std::shared_ptr<engine::RenderTexture> downRt;
    bool onDistrot = false;
    engine::Ref<StyleScenesSetting> _sceneSetting;
};

class CustomLightMap : public engine::Behaviour {
public:
    static constexpr size_t VolumePrefixLength = 10;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;

    engine::Vector4 lightMapOffset;
    std::string lightMap;
    float mapSize = 150.f;
};

class ShaderBrightness : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;
    void OnFrameUpdate() override;

    float brightness = 0.f;
};

class PrefabCombineMesh : public engine::Behaviour {
public:
    void OnEnable() override;
};

class RandomInstanceAnim : public engine::Behaviour {
public:
    void OnStart() override;
};

} // namespace game
