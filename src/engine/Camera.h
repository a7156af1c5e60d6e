#pragma once
// A pinhole camera. Viewport coordinates run 0..1 and screen coordinates 0..pixels, both with y
// growing upward from the bottom left; z is the distance along the camera's forward axis.
//
// Rendering headless runs the camera's hooks without drawing: each frame's render phase renders every
// enabled camera (RenderAll): the pre-render hooks of the behaviours on its object, then its command
// buffers, then the frame (an image named after the camera and the frame) through the image effects on
// its object, in component order, into its target texture when it has one.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/CommandBuffer.h"
#include "engine/RenderTexture.h"
#include "engine/math/Math.h"

namespace engine {

class World;

// A behaviour on a camera's object told before each render of the camera.
class ICameraPreRender {
public:
    virtual ~ICameraPreRender() = default;
    virtual void OnPreRender() = 0;
};

// A behaviour on a camera's object that filters each finished frame: it draws `source` into
// `destination` (a destination left undrawn is a black frame).
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

enum class CameraClearMode { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    // The first enabled camera on an active object whose authored "main" flag is set, or null.
    // Asked every frame by every health bar and fly text: it looks among the cameras enabled now
    // and walks the world's objects only when two or more are main.
    static Camera* Main();

    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    void OnEnable() override;
    void OnDisable() override;

    float FieldOfView() const { return m_FieldOfView; } // vertical, degrees
    void SetFieldOfView(float v) { m_FieldOfView = v; }
    float Near() const { return m_Near; }
    void SetNear(float v) { m_Near = v; }
    float Far() const { return m_Far; }
    void SetFar(float v) { m_Far = v; }
    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool v) { m_Orthographic = v; }
    float OrthoSize() const { return m_OrthoSize; } // half the view height in world units
    void SetOrthoSize(float v) { m_OrthoSize = v; }
    float Depth() const { return m_Depth; }
    void SetDepth(float v) { m_Depth = v; }
    uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t m) { m_CullingMask = m; }
    bool IsMain() const { return m_Main; }
    void SetMain(bool v) { m_Main = v; }
    CameraClearMode ClearMode() const { return m_ClearMode; }
    void SetClearMode(CameraClearMode m) { m_ClearMode = m; }
    const Color& Background() const { return m_Background; }
    void SetBackground(const Color& c) { m_Background = c; }
    bool Hdr() const { return m_Hdr; }
    void SetHdr(bool v) { m_Hdr = v; }

    // The texture the camera renders into instead of the screen (none: the screen).
    std::shared_ptr<RenderTexture> targetTexture;
    // Recorded: the shader every object is drawn with instead of its own, for objects whose value of
    // the tag matches the shader's.
    void SetReplacementShader(std::string shader, std::string tag) {
        m_ReplacementShader = std::move(shader);
        m_ReplacementTag = std::move(tag);
    }
    const std::string& ReplacementShader() const { return m_ReplacementShader; }
    const std::string& ReplacementTag() const { return m_ReplacementTag; }

    // The screen's size (engine::Screen), or the size set here.
    int PixelWidth() const;
    int PixelHeight() const;
    void SetPixelSize(int width, int height);
    // Width over height: the set aspect, else the pixel size's.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect = 0.f; }

    Vector3 WorldToViewport(const Vector3& world) const;
    Vector3 ViewportToWorld(const Vector3& viewport) const;
    Vector3 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(const Vector3& screen) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportRay(const Vector2& viewport) const;
    Ray ScreenRay(const Vector2& screen) const;
    Matrix4x4 Projection() const;

    void AddCommandBuffer(CameraEvent at, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent at, const CommandBuffer& buffer);
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent at) const;

    // One rendered frame (see the top of this file).
    void Render();
    int RenderCount() const { return m_RenderCount; }
    // The last frame's image before the image effects, and the image they gave (the same without any).
    const std::string& LastFrameImage() const { return m_LastFrame; }
    const std::string& LastOutputImage() const { return m_LastOutput; }
    // Renders every enabled camera of the world on an active object, in the order they were enabled.
    static void RenderAll(const World& world);

    // Authored: fieldOfView (or fov), near, far, orthographic, orthoSize, depth, cullingMask (a
    // number or a list of layer names), main, clearMode, background, hdr.
    void Load(const nlohmann::json& fields) override;

private:
    float m_FieldOfView = 60.f;
    float m_Near = 0.3f;
    float m_Far = 1000.f;
    bool m_Orthographic = false;
    float m_OrthoSize = 5.f;
    float m_Depth = 0.f;
    uint32_t m_CullingMask = 0xFFFFFFFFu;
    bool m_Main = false;
    CameraClearMode m_ClearMode = CameraClearMode::Skybox;
    Color m_Background{0.19f, 0.3f, 0.47f, 0.f};
    bool m_Hdr = false;
    int m_PixelWidth = 0; // 0: the screen's
    int m_PixelHeight = 0;
    float m_Aspect = 0.f; // 0: from the pixel size
    std::string m_ReplacementShader;
    std::string m_ReplacementTag;
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> m_Buffers;
    int m_RenderCount = 0;
    std::string m_LastFrame;
    std::string m_LastOutput;
};

} // namespace engine
