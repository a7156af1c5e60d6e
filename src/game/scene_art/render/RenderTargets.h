#pragma once
// Cameras that render into textures the scene's shaders read, and what they need:
// - ProjectorShadow: a top-down shadow camera on the projector's object drawing the caster layers with the
//   shadow-caster shader into "<object>ShadowRT", which the projector throws onto the ground; it trails
//   its followed object 50 units back along its own forward axis.
// - BaseRTCameraCreate: the look-down orthographic camera a texture of tracks or decals is drawn by.
//   TrackCameraSetting builds its own at the scene's first snowy weather (on the LookatPoint of its
//   object, which it needs) and from then on publishes "_TrackTex" and "_CamPos" every frame;
//   DecalCameraSetting can build one for decals, which nothing asks for.
// - DecalRTSet switches the decal, track and flash keywords off when it wakes.
// - RenderVis: whether the object's renderer is seen by any enabled camera (its position inside the
//   camera's view between the near and far planes), checked after each frame's updates.
//
// Authored fields: ProjectorShadow {"mRenderTexSize": int, "mLayerCaster": mask or layer names,
//  "mLayerIgnoreReceiver": mask or layer names, "mFollowObj": "<scene object name>", "mProjectorSize":
//  float}; BaseRTCameraCreate {"CameraSize": float (10)}.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Projector.h"
#include "engine/RenderTexture.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"

namespace game {

class LookatPoint;
class StyleScenesSetting;

class ProjectorShadow : public engine::Behaviour {
public:
    static constexpr const char* CasterShader = "ProjectorShadow/ShadowCaster";
    static constexpr float FollowDistance = 50.f;

    ProjectorShadow() = default;
    ProjectorShadow(const ProjectorShadow& other)
        : engine::Behaviour(other), mRenderTexSize(other.mRenderTexSize), mLayerCaster(other.mLayerCaster),
          mLayerIgnoreReceiver(other.mLayerIgnoreReceiver), mProjectorSize(other.mProjectorSize),
          m_FollowName(other.m_FollowName) {}

    int mRenderTexSize = 512;
    uint32_t mLayerCaster = 0;
    uint32_t mLayerIgnoreReceiver = 0;
    engine::Ref<engine::Transform> mFollowObj;
    float mProjectorSize = 10.f;
    engine::Ref<engine::Projector> mProjector;
    engine::Ref<engine::Camera> mShadowCam;
    std::shared_ptr<engine::RenderTexture> mShadowRT;

    void Load(const nlohmann::json& fields) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::string m_FollowName;
};

class RenderVis : public engine::Behaviour {
public:
    RenderVis() = default;
    RenderVis(const RenderVis& other) : engine::Behaviour(other) {}

    bool IsVisible() const { return mIsVisible; }
    bool mIsVisible = false;

protected:
    void OnLateUpdate() override;
};

class BaseRTCameraCreate : public engine::Behaviour {
public:
    float CameraSize = 10.f;
    engine::Ref<LookatPoint> _lookatPoint;

    // Builds the render-texture camera below root; cam is the camera made.
    virtual void InitializeDecalCam(engine::Transform& root, engine::Camera*& cam) = 0;

    void Load(const nlohmann::json& fields) override;

protected:
    BaseRTCameraCreate() = default;
    BaseRTCameraCreate(const BaseRTCameraCreate& other)
        : engine::Behaviour(other), CameraSize(other.CameraSize) {}

    // An object `name` under root, looking down, with a camera clearing to black that draws only `layer`
    // into `target`, orthographic with CameraSize, depth -100, near -2, far 90.
    engine::Camera& MakeLookDownCamera(engine::Transform& root, const char* name, const char* layer,
                                       std::shared_ptr<engine::RenderTexture> target) const;
};

class TrackCameraSetting : public BaseRTCameraCreate {
public:
    static constexpr const char* TrackKeyword = "TRACK_ON";
    static constexpr const char* TrackLayer = "TrackLayer";
    static constexpr int TextureSize = 1024;

    TrackCameraSetting() = default;
    TrackCameraSetting(const TrackCameraSetting& other) : BaseRTCameraCreate(other) {}
    ~TrackCameraSetting() override;

    // The setting that started last in the current scene, or null.
    static TrackCameraSetting* Instance();

    engine::Ref<engine::Camera> tracklCam;
    std::shared_ptr<engine::RenderTexture> trackRT;
    engine::Ref<StyleScenesSetting> _sceneSetting;
    bool isSnow = false;

    void StartSnow();
    void InitializeDecalCam(engine::Transform& root, engine::Camera*& cam) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrameUpdate() override;
    void OnDestroy() override;

private:
    uint64_t m_SnowSubscription = 0;
};

class DecalCameraSetting : public BaseRTCameraCreate {
public:
    DecalCameraSetting() = default;
    DecalCameraSetting(const DecalCameraSetting& other) : BaseRTCameraCreate(other) {}

    engine::Ref<engine::Camera> decalCam;
    std::shared_ptr<engine::RenderTexture> decalRT;

    void InitializeDecalCam(engine::Transform& root, engine::Camera*& cam) override;
};

class DecalRTSet : public engine::Behaviour {
public:
    DecalRTSet() = default;
    DecalRTSet(const DecalRTSet& other) : engine::Behaviour(other) {}

protected:
    void OnCreate() override;
};

} // namespace game
