/*
 * Drives the scene's render-to-texture work: components create a texture and a camera that draws
 * chosen layers into it, then hand the texture to a projector material or to the global shader
 * state. Shaders receive a texture by its name, so that name links the two sides. MakeTexture and
 * MakeLookDownCamera are the shared builders. Tracks depend on order: OnEnable makes the texture,
 * OnStart subscribes to the snow event, StartSnow builds the camera, and OnFrameUpdate publishes
 * nothing before that.
 */
#include "game/scene_art/render/RenderTargets.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/cameras/LookatPoint.h"

namespace game {

namespace {

// A layer mask as a number or a list of layer names.
uint32_t ReadMask(const nlohmann::json& value, std::string_view member) {
    // A negative or fractional number is not unsigned in this JSON library, so it falls through to
    // the array test and throws.
    if (value.is_number_unsigned()) return value.get<uint32_t>();
    if (!value.is_array())
        throw std::runtime_error(std::string(member) + " must be a layer mask or a list of layer names");
    // An empty list gives mask 0, and a repeated name changes nothing because the bits are OR-ed.
    uint32_t mask = 0;
    for (const nlohmann::json& name : value) {
        const std::string layer = engine::content::ReadString(name, member);
        const int index = engine::Layers::IndexOf(layer);
        if (index < 0)
            throw std::runtime_error(std::string(member) + " names the unknown layer \"" + layer + "\"");
        mask |= engine::Layers::Bit(index);
    }
    return mask;
}

// The texture is square with one sample per pixel. Clamping makes a lookup past the border repeat
// the edge texel instead of wrapping round to the opposite side.
std::shared_ptr<engine::RenderTexture> MakeTexture(std::string name, int size,
                                                   engine::RenderTextureFormat format) {
    auto rt = std::make_shared<engine::RenderTexture>();
    rt->name = std::move(name);
    rt->width = size;
    rt->height = size;
    rt->depth = 0;
    rt->format = format;
    rt->antiAliasing = 1;
    rt->filterMode = engine::FilterMode::Bilinear;
    rt->wrapMode = engine::TextureWrapMode::Clamp;
    return rt;
}

// Returns the slot by reference so that callers can assign it as well as read it. The pointer does
// not own the setting, so the setting must clear it before it goes away.
TrackCameraSetting*& InstanceSlot() {
    static TrackCameraSetting* instance = nullptr;
    return instance;
}

} // namespace

// ---- ProjectorShadow ----

void ProjectorShadow::Load(const nlohmann::json& fields) {
    namespace content = engine::content;
    // The check also covers the default of 512 when the member is absent, and it rejects a zero or
    // negative size before OnStart makes a texture from it.
    content::ReadIf(fields, "mRenderTexSize", mRenderTexSize, content::ReadInt);
    if (mRenderTexSize <= 0) throw std::runtime_error("ProjectorShadow.mRenderTexSize must be positive");
    if (const nlohmann::json* v = content::FindMember(fields, "mLayerCaster"))
        mLayerCaster = ReadMask(*v, "ProjectorShadow.mLayerCaster");
    if (const nlohmann::json* v = content::FindMember(fields, "mLayerIgnoreReceiver"))
        mLayerIgnoreReceiver = ReadMask(*v, "ProjectorShadow.mLayerIgnoreReceiver");
    content::ReadIf(fields, "mFollowObj", m_FollowName, content::ReadString);
    content::ReadIf(fields, "mProjectorSize", mProjectorSize, content::ReadFloat);
}

void ProjectorShadow::OnStart() {
    engine::GameObject& go = GetGameObject();
    // The authored name is looked up only when no caller has set a target. If nothing is found the
    // reference stays empty, and OnLateUpdate then leaves the object where it is.
    if (!mFollowObj && !m_FollowName.empty() && GetWorld() != nullptr)
        if (engine::GameObject* followed = GetWorld()->FindActive(m_FollowName))
            mFollowObj = &followed->GetTransform();
    // Made first, because the projector's material needs its name and the camera needs it as
    // target.
    mShadowRT = MakeTexture(go.Name() + "ShadowRT", mRenderTexSize, engine::RenderTextureFormat::R8);

    if (engine::Projector* projector = go.GetComponent<engine::Projector>()) {
        mProjector = projector;
        projector->orthographic = true;
        projector->orthographicSize = mProjectorSize * 2.f;
        projector->ignoreLayers = mLayerIgnoreReceiver;
        if (projector->material) projector->material->SetTexture("_ShadowTex", mShadowRT->name);
    }

    engine::Camera& cam = go.AddComponent<engine::Camera>();
    cam.SetClearMode(engine::CameraClearMode::SolidColor);
    cam.SetBackground(engine::Color{0.f, 0.f, 0.f, 0.f});
    cam.SetOrthographic(true);
    // Must equal the projector's orthographicSize set above, or the shadow would land at another
    // scale than it was drawn. The default mProjectorSize of 10 gives 20 for both.
    cam.SetOrthoSize(mProjectorSize * 2.f);
    cam.SetDepth(-100.f);
    // Without a main camera the shadow camera keeps the near and far planes it was created with.
    if (const engine::Camera* main = engine::Camera::Main()) {
        cam.SetNear(main->Near());
        cam.SetFar(main->Far());
    }
    cam.targetTexture = mShadowRT;
    cam.SetCullingMask(mLayerCaster);
    cam.SetReplacementShader(CasterShader, "RenderType");
    mShadowCam = &cam;
}

// Only the position changes, so the object's own rotation fixes the direction of the offset. With
// forward (0, -1, 0) and the target at (3, 0, 4), the object goes to (3, 50, 4).
void ProjectorShadow::OnLateUpdate() {
    const engine::Transform* followed = mFollowObj.Get();
    if (followed == nullptr) return;
    engine::Transform& t = GetTransform();
    t.SetPosition(followed->Position() - t.Forward() * FollowDistance);
}

// ---- RenderVis ----

void RenderVis::OnLateUpdate() {
    // A missing or disabled renderer leaves seen false, so the object counts as invisible without
    // a camera being asked.
    const engine::Renderer* renderer = GetGameObject().GetComponent<engine::Renderer>();
    bool seen = false;
    if (renderer != nullptr && renderer->Enabled()) {
        const engine::Vector3 at = GetTransform().Position();
        const int layer = GetGameObject().Layer();
        // Cameras that draw into textures count too, as nothing here looks at their target. One
        // match settles the result, so the loop stops there.
        for (const engine::Camera* cam : GetWorld()->FindAll<engine::Camera>()) {
            if (!cam->IsActiveAndEnabled() || !engine::Layers::Contains(cam->CullingMask(), layer)) continue;
            const engine::Vector3 v = cam->WorldToViewport(at);
            // Tests the object's position alone, not the extent of its mesh. The limits are
            // inclusive: with planes 0.3 and 100, a viewport point (0.5, 1, 20) is seen and (0.5,
            // 1.01, 20) is not.
            if (v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f && v.z >= cam->Near() &&
                v.z <= cam->Far()) {
                seen = true;
                break;
            }
        }
    }
    mIsVisible = seen;
}

// ---- BaseRTCameraCreate ----

void BaseRTCameraCreate::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "CameraSize", CameraSize, engine::content::ReadFloat);
}

// The new object is a child of root and so moves with it; the 90 degree turn points the camera
// down as long as root stands upright. The returned reference belongs to that object.
engine::Camera& BaseRTCameraCreate::MakeLookDownCamera(engine::Transform& root, const char* name,
                                                       const char* layer,
                                                       std::shared_ptr<engine::RenderTexture> target) const {
    engine::GameObject& go = GetWorld()->CreateObject(name, &root);
    go.GetTransform().SetLocalPosition(engine::Vector3{});
    go.GetTransform().SetLocalRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
    engine::Camera& cam = go.AddComponent<engine::Camera>();
    cam.SetClearMode(engine::CameraClearMode::SolidColor);
    cam.SetBackground(engine::Color{0.f, 0.f, 0.f, 0.f});
    cam.SetCullingMask(engine::Layers::Mask(layer));
    cam.SetOrthographic(true);
    // CameraSize is read once here, and callers send the same value as "_CamScale"; a later change
    // of the field does not reach a camera already built.
    cam.SetOrthoSize(CameraSize);
    cam.SetDepth(-100.f);
    // An orthographic camera may have a negative near plane: the view starts 2 units behind the
    // camera, so things slightly above root are still drawn.
    cam.SetNear(-2.f);
    cam.SetFar(90.f);
    cam.targetTexture = std::move(target);
    cam.SetEnabled(true);
    return cam;
}

// ---- TrackCameraSetting ----

TrackCameraSetting::~TrackCameraSetting() {
    // Clears the slot only if it still points here, since a setting that started later may have
    // taken it over.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

TrackCameraSetting* TrackCameraSetting::Instance() {
    return InstanceSlot();
}

void TrackCameraSetting::OnEnable() {
    engine::ShaderGlobals::Current().DisableKeyword(TrackKeyword);
    // Takes the track layer away from the main camera, so that its objects appear in the track
    // texture and not directly in that camera's picture.
    if (engine::Camera* main = engine::Camera::Main())
        main->SetCullingMask(main->CullingMask() & ~engine::Layers::Mask(TrackLayer));
    trackRT = MakeTexture("TrackRT", TextureSize, engine::RenderTextureFormat::ARGB32);
}

void TrackCameraSetting::OnStart() {
    InstanceSlot() = this;
    StyleScenesSetting* setting = GetWorld()->FindFirst<StyleScenesSetting>(true);
    _sceneSetting = setting;
    // The zero test prevents a second subscription. The handler holds a Ref instead of a bare
    // pointer, so an event that arrives after this component is gone does nothing.
    if (setting != nullptr && m_SnowSubscription == 0)
        m_SnowSubscription = setting->SnowEvent.Add([self = engine::Ref<TrackCameraSetting>(this)] {
            if (TrackCameraSetting* track = self.Get()) track->StartSnow();
        });
}

// May be called for each snow event. Once _lookatPoint is set, later calls only set isSnow again;
// without a LookatPoint on the object, the next event tries afresh.
void TrackCameraSetting::StartSnow() {
    isSnow = true;
    if (_lookatPoint) return;
    LookatPoint* point = GetGameObject().GetComponent<LookatPoint>();
    if (point == nullptr) return;
    _lookatPoint = point;
    engine::ShaderGlobals::Current().EnableKeyword(TrackKeyword);
    if (tracklCam) return;
    engine::Camera* cam = nullptr;
    InitializeDecalCam(point->GetTransform(), cam);
    tracklCam = cam;
}

void TrackCameraSetting::InitializeDecalCam(engine::Transform& root, engine::Camera*& cam) {
    // OnEnable normally made the texture already; this covers a call that comes before it.
    if (!trackRT) trackRT = MakeTexture("TrackRT", TextureSize, engine::RenderTextureFormat::ARGB32);
    cam = &MakeLookDownCamera(root, "TrackCamera", TrackLayer, trackRT);
    engine::ShaderGlobals::Current().SetFloat("_CamScale", CameraSize);
}

void TrackCameraSetting::OnFrameUpdate() {
    if (!_lookatPoint || !isSnow || !trackRT) return;
    engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();
    globals.SetTexture("_TrackTex", trackRT->name);
    // The camera hangs below the look-at point and moves with it, so its position has to be sent
    // again each frame.
    if (const engine::Camera* cam = tracklCam.Get())
        globals.SetVector("_CamPos", engine::Vector4(cam->GetTransform().Position(), 0.f));
}

void TrackCameraSetting::OnDestroy() {
    // A null setting has gone first and there is nothing left to unsubscribe from. Zeroing the id
    // afterwards makes a second call harmless.
    if (StyleScenesSetting* setting = _sceneSetting.Get(); setting != nullptr && m_SnowSubscription != 0)
        setting->SnowEvent.Remove(m_SnowSubscription);
    m_SnowSubscription = 0;
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

// ---- DecalCameraSetting, DecalRTSet ----

void DecalCameraSetting::InitializeDecalCam(engine::Transform& root, engine::Camera*& cam) {
    // Nothing made the texture before (the setting's own callbacks are empty): the camera gets one
    // shaped as the track camera's, so that it never draws over the screen.
    if (!decalRT)
        decalRT =
            MakeTexture("DecalRT", TrackCameraSetting::TextureSize, engine::RenderTextureFormat::ARGB32);
    cam = &MakeLookDownCamera(root, "DecalCamera", "DecalLayer", decalRT);
    decalCam = cam;
    // TrackCameraSetting writes this same global, so the camera built last decides its value.
    engine::ShaderGlobals::Current().SetFloat("_CamScale", CameraSize);
}

void DecalRTSet::OnCreate() {
    engine::ShaderGlobals& globals = engine::ShaderGlobals::Current();
    // TRACK_ON is cleared here too, so this has to run before StartSnow enables it.
    for (const char* keyword : {"DECAL_ON", "TRACK_ON", "FLASHON"})
        globals.DisableKeyword(keyword);
}

} // namespace game
