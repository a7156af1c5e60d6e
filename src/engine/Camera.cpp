/*
 * Keeps one process-wide list of enabled cameras, which OnEnable, OnDisable and the destructor
 * maintain and which RenderAll and Main read. Render runs the pre-render hooks, hands the command
 * buffers' globals to ShaderGlobals, then passes an image name, not pixels, through the image
 * effects. The coordinate conversions rest on WorldToViewport and ViewportToWorld, which share
 * HalfHeight and Aspect; the screen versions only scale by the pixel size. Load overwrites just
 * the members its JSON carries.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/ShaderGlobals.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace {
// Every camera between its OnEnable and its OnDisable, of every world.
std::vector<Camera*>& EnabledCameras() {
    // Holds plain pointers and owns none of them. Their order is the order of enabling, which
    // RenderAll follows.
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}
} // namespace

Camera::~Camera() {
    // Covers a camera destroyed without OnDisable having run; its pointer would otherwise dangle
    // in the list.
    Forget(this);
}

void Camera::OnEnable() {
    // Removing first keeps each camera in the list at most once. Enabling one again moves it to
    // the end, so it renders last.
    Forget(this);
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

void Camera::AddCommandBuffer(CameraEvent at, std::shared_ptr<CommandBuffer> buffer) {
    // A null buffer is dropped here, which lets Render dereference every entry without a check.
    if (buffer) m_Buffers.emplace_back(at, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent at, const CommandBuffer& buffer) {
    // Matches by event and by address: a buffer added twice at this event loses both entries,
    // while one added at another event stays.
    std::erase_if(m_Buffers,
                  [&](const auto& entry) { return entry.first == at && entry.second.get() == &buffer; });
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent at) const {
    std::vector<std::shared_ptr<CommandBuffer>> out;
    for (const auto& [event, buffer] : m_Buffers)
        if (event == at) out.push_back(buffer);
    return out;
}

void Camera::Render() {
    ++m_RenderCount;
    // Both lists are gathered before the first hook runs, so a hook that adds a component does not
    // disturb the walk over Components(). The newcomer is first seen at the next render.
    std::vector<Behaviour*> preRender;
    std::vector<Behaviour*> effects;
    for (const auto& component : GetGameObject().Components()) {
        if (component->IsDestroyed() || !component->IsBehaviour()) continue;
        auto* behaviour = static_cast<Behaviour*>(component.get());
        if (dynamic_cast<ICameraPreRender*>(behaviour) != nullptr) preRender.push_back(behaviour);
        if (dynamic_cast<IImageEffect*>(behaviour) != nullptr) effects.push_back(behaviour);
    }
    for (Behaviour* behaviour : preRender)
        if (behaviour->IsActiveAndEnabled())
            World::CallHook(*behaviour, "OnPreRender",
                            [&] { dynamic_cast<ICameraPreRender*>(behaviour)->OnPreRender(); });

    // The buffers' commands that reach the shaders.
    const std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> buffers = m_Buffers;
    // The copy is taken after the pre-render hooks, so a buffer that OnPreRender adds already
    // counts in this frame. Buffers run in the order they were added, whatever their event;
    // temporaries and blits are passed over.
    for (const auto& entry : buffers)
        for (const RenderCommand& c : entry.second->Commands()) {
            if (c.kind == RenderCommand::Kind::SetGlobalVector)
                ShaderGlobals::Current().SetVector(c.name, c.vector);
            if (c.kind == RenderCommand::Kind::SetGlobalTexture)
                ShaderGlobals::Current().SetTexture(c.name, c.source);
        }

    Engine* engine = Engine::Current();
    // Without a current engine the frame number is 0. An object named "Eye" at frame 12 yields the
    // image "Eye frame 12".
    const int frame = engine != nullptr ? engine->Frames().FrameCount() : 0;
    RenderTexture image;
    image.width = PixelWidth();
    image.height = PixelHeight();
    image.depth = 24;
    image.format = m_Hdr ? RenderTextureFormat::DefaultHDR : RenderTextureFormat::ARGB32;
    image.image = GetGameObject().Name() + " frame " + std::to_string(frame);
    m_LastFrame = image.image;
    // Effects form a chain: with A before B, A reads the camera's image and B reads what A wrote.
    // A disabled effect is skipped and the image passes on unchanged. The enabled state is tested
    // just before each call, so one effect can switch off a later one.
    for (Behaviour* behaviour : effects) {
        if (!behaviour->IsActiveAndEnabled()) continue;
        RenderTexture destination;
        destination.width = image.width;
        destination.height = image.height;
        destination.format = image.format;
        World::CallHook(*behaviour, "OnRenderImage",
                        [&] { dynamic_cast<IImageEffect*>(behaviour)->OnRenderImage(image, destination); });
        image.image = std::move(destination.image);
    }
    m_LastOutput = image.image;
    // Only the image name is written; the target's size and format stay as they were.
    if (targetTexture) targetTexture->image = m_LastOutput;
}

void Camera::RenderAll(const World& world) {
    const std::vector<Camera*> cameras = EnabledCameras(); // a hook may enable or disable a camera
    for (Camera* cam : cameras) {
        // An earlier camera's hook may have disabled or destroyed this one, so the pointer is
        // looked up in the live list before it is dereferenced. Cameras enabled during the pass
        // wait for the next one.
        const auto& live = EnabledCameras();
        if (std::find(live.begin(), live.end(), cam) == live.end()) continue;
        if (cam->GetWorld() != &world || cam->IsDestroyed() || !cam->IsActiveAndEnabled()) continue;
        cam->Render();
    }
}

Camera* Camera::Main() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    const World* world = &e->GetWorld();
    Camera* only = nullptr;
    int mains = 0;
    // Counts the candidates, so the usual case of no main camera (null) or a single one is
    // answered without walking the world.
    for (Camera* cam : EnabledCameras())
        if (cam->GetWorld() == world && cam->m_Main && cam->Enabled() && !cam->IsDestroyed() &&
            !cam->GetGameObject().IsDestroyed() && cam->GetGameObject().ActiveInTree()) {
            only = cam;
            ++mains;
        }
    // One main camera is the one the walk below finds; with more, the walk's order picks.
    if (mains < 2) return only;
    Camera* found = nullptr;
    e->GetWorld().VisitComponents(
        false,
        [](Component* c, void* ctx) {
            // The lambda captures nothing; its result travels through ctx, which is the address of
            // found.
            auto* cam = dynamic_cast<Camera*>(c);
            if (cam && cam->m_Main && cam->Enabled()) {
                *static_cast<Camera**>(ctx) = cam;
                return false;
            }
            return true;
        },
        &found);
    return found;
}

int Camera::PixelWidth() const {
    // Each dimension falls back on its own: after SetPixelSize(0, 720) the width follows the
    // screen and the height is 720.
    return m_PixelWidth > 0 ? m_PixelWidth : Screen::Main().Width();
}
int Camera::PixelHeight() const {
    return m_PixelHeight > 0 ? m_PixelHeight : Screen::Main().Height();
}

void Camera::SetPixelSize(int width, int height) {
    m_PixelWidth = width;
    m_PixelHeight = height;
}

float Camera::Aspect() const {
    if (m_Aspect > 0.f) return m_Aspect;
    int h = PixelHeight();
    // A zero height gives 1 instead of a division by zero.
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.f;
}

namespace {
// Half the view height at distance z along forward.
float HalfHeight(const Camera& c, float z) {
    // In perspective the extent grows with z: a 60 degree view at z = 10 gives tan(30°) * 10,
    // about 5.77. In orthographic mode z has no effect.
    return c.Orthographic() ? c.OrthoSize() : Mathf::Tan(c.FieldOfView() * 0.5f * Mathf::Deg2Rad) * z;
}
} // namespace

// Moves the point into camera space, then maps -half..half to 0..1. With orthographic size 5 and
// aspect 2, halfW is 10, so local x = 5 gives 5 / 20 + 0.5 = 0.75. Behind a perspective camera z
// is negative and x and y come out mirrored, so callers need to look at z first.
Vector3 Camera::WorldToViewport(const Vector3& world) const {
    const Transform& t = GetTransform();
    Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    float halfH = HalfHeight(*this, local.z);
    float halfW = halfH * Aspect();
    // On the plane of a perspective camera (z = 0) the view has no extent, so the centre is
    // returned instead of dividing by zero.
    if (halfH == 0.f || halfW == 0.f) return Vector3(0.5f, 0.5f, local.z);
    return Vector3(local.x / (2.f * halfW) + 0.5f, local.y / (2.f * halfH) + 0.5f, local.z);
}

Vector3 Camera::ViewportToWorld(const Vector3& v) const {
    const Transform& t = GetTransform();
    float halfH = HalfHeight(*this, v.z);
    float halfW = halfH * Aspect();
    // Inverse of the mapping in WorldToViewport: 0.75 with halfW 10 gives 0.25 * 2 * 10 = 5.
    Vector3 local((v.x - 0.5f) * 2.f * halfW, (v.y - 0.5f) * 2.f * halfH, v.z);
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::WorldToScreen(const Vector3& world) const {
    Vector3 v = WorldToViewport(world);
    return Vector3(v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z);
}

Vector3 Camera::ScreenToWorld(const Vector3& s) const {
    float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    // z is a distance and is not scaled. A zero pixel size maps to viewport 0, the left or bottom
    // edge.
    return ViewportToWorld(Vector3(w > 0.f ? s.x / w : 0.f, h > 0.f ? s.y / h : 0.f, s.z));
}

Ray Camera::ViewportRay(const Vector2& v) const {
    Vector3 origin = ViewportToWorld(Vector3(v.x, v.y, m_Near));
    // Orthographic rays are all parallel; perspective rays fan out from the camera's position. The
    // latter needs a non-zero near distance, since at 0 the origin and the position coincide and
    // the direction is zero.
    Vector3 dir = m_Orthographic ? GetTransform().Forward() : origin - GetTransform().Position();
    return Ray(origin, dir);
}

Ray Camera::ScreenRay(const Vector2& s) const {
    float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    return ViewportRay(Vector2(w > 0.f ? s.x / w : 0.f, h > 0.f ? s.y / h : 0.f));
}

Matrix4x4 Camera::Projection() const {
    if (m_Orthographic) {
        // Uses the same half extents as HalfHeight, so the matrix and the viewport conversions
        // frame the same area.
        float halfW = m_OrthoSize * Aspect();
        return Matrix4x4::Ortho(-halfW, halfW, -m_OrthoSize, m_OrthoSize, m_Near, m_Far);
    }
    return Matrix4x4::Perspective(m_FieldOfView, Aspect(), m_Near, m_Far);
}

void Camera::Load(const nlohmann::json& f) {
    using namespace content;
    ReadIf(f, "fov", m_FieldOfView, ReadFloat);
    // Read after "fov", so "fieldOfView" wins when both are present.
    ReadIf(f, "fieldOfView", m_FieldOfView, ReadFloat);
    ReadIf(f, "near", m_Near, ReadFloat);
    ReadIf(f, "far", m_Far, ReadFloat);
    ReadIf(f, "orthographic", m_Orthographic, ReadBool);
    ReadIf(f, "orthoSize", m_OrthoSize, ReadFloat);
    ReadIf(f, "depth", m_Depth, ReadFloat);
    ReadIf(f, "main", m_Main, ReadBool);
    ReadIf(f, "hdr", m_Hdr, ReadBool);
    ReadIf(f, "background", m_Background, ReadColor);
    if (auto it = f.find("cullingMask"); it != f.end() && !it->is_null()) {
        if (it->is_number_unsigned() || it->is_number_integer()) {
            // Keeps the low 32 bits, so an authored -1 selects every layer.
            m_CullingMask = static_cast<uint32_t>(it->get<int64_t>());
        } else if (it->is_array()) {
            // Names add to an empty mask, not to the default one, so an empty list selects no
            // layer.
            m_CullingMask = 0;
            for (auto& n : *it) {
                std::string name = ReadString(n, "cullingMask");
                int layer = Layers::IndexOf(name);
                if (layer < 0)
                    throw std::runtime_error("member 'cullingMask' names an unknown layer " +
                                             JsonText::Quoted(name));
                m_CullingMask |= Layers::Bit(layer);
            }
        } else {
            throw std::runtime_error("member 'cullingMask' must be a number or a list of layer names");
        }
    }
    if (auto it = f.find("clearMode"); it != f.end() && !it->is_null()) {
        std::string m = ReadString(*it, "clearMode");
        if (m == "Skybox")
            m_ClearMode = CameraClearMode::Skybox;
        else if (m == "SolidColor")
            m_ClearMode = CameraClearMode::SolidColor;
        else if (m == "Depth")
            m_ClearMode = CameraClearMode::Depth;
        else if (m == "Nothing")
            m_ClearMode = CameraClearMode::Nothing;
        else
            throw std::runtime_error("member 'clearMode' must be Skybox, SolidColor, Depth or Nothing");
    }
}

} // namespace engine
