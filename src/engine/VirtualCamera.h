#pragma once
// Virtual cameras and the rig that places the real camera from them.
//
// A VirtualCamera describes a shot: the transform it follows (plus an offset), its lens field of view,
// and optionally a framing (the camera stands Distance behind the follow point along the virtual
// camera's own rotation) and a confiner (the follow point is kept inside the bounds of a collider's
// volume). Its own rotation is the shot's rotation; game code turns it (the battle camera's yaw).
//
// The CameraRig sits on the object of a real camera. In the late phase of every frame it takes the
// live virtual camera (enabled, on an active object) of the highest priority (on a tie, the one enabled
// last), and places its camera: position = follow point + rotation x (0, 0, -Distance) with a framing,
// else the follow point; rotation = the virtual camera's; field of view = its lens's. Damping is
// exponential per axis (seconds to close most of the gap); 0 snaps.
//
// Authored VirtualCamera fields: "priority" (10), "fieldOfView" (60), "follow" (the name of the scene
// object to follow, looked up when the camera starts; absent: none), "offset" ([0,0,0]),
// "framing" ({"distance":10, "damping":[1,1,1]}; absent: no framing), "confiner" ({"enabled":true};
// absent: no confiner; its volume is set by code). Left out: aiming at a look-at target, blends between
// shots, noise.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

class VirtualCamera : public Behaviour {
public:
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    // The transform followed; null: the virtual camera's own position.
    Transform* Follow() const { return m_Follow.Get(); }
    void SetFollow(Transform* follow) { m_Follow = follow; }
    const Vector3& Offset() const { return m_Offset; }
    void SetOffset(const Vector3& offset) { m_Offset = offset; }
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float fov) { m_FieldOfView = fov; }

    // ---- Framing ----
    bool HasFraming() const { return m_HasFraming; }
    void SetHasFraming(bool on) { m_HasFraming = on; }
    float Distance() const { return m_Distance; }
    void SetDistance(float distance) { m_Distance = distance; }
    const Vector3& Damping() const { return m_Damping; }
    void SetDamping(const Vector3& damping) { m_Damping = damping; }

    // ---- Confiner ----
    bool HasConfiner() const { return m_HasConfiner; }
    void SetHasConfiner(bool on) { m_HasConfiner = on; }
    bool ConfinerEnabled() const { return m_ConfinerEnabled; }
    void SetConfinerEnabled(bool on) { m_ConfinerEnabled = on; }
    Collider* ConfinerVolume() const { return m_Volume.Get(); }
    void SetConfinerVolume(Collider* volume) { m_Volume = volume; }

    // Live: enabled on an active object.
    bool IsLive() const { return IsActiveAndEnabled(); }
    // Counts up each time a virtual camera is enabled; the rig prefers the later one on a tie.
    uint64_t EnableSerial() const { return m_EnableSerial; }

    // Where the shot puts the camera now (no damping): the follow point (confined) plus the framing.
    Vector3 ShotPosition() const;
    // The follow point kept inside the confiner's volume when the confiner works.
    Vector3 FollowPoint() const;

    void Load(const nlohmann::json& fields) override;

protected:
    void OnEnable() override;
    // Finds the authored follow object, unless code set one already.
    void OnStart() override;

private:
    int m_Priority = 10;
    Ref<Transform> m_Follow;
    std::string m_FollowName;
    Vector3 m_Offset;
    float m_FieldOfView = 60.f;
    bool m_HasFraming = false;
    float m_Distance = 10.f;
    Vector3 m_Damping{1.f, 1.f, 1.f};
    bool m_HasConfiner = false;
    bool m_ConfinerEnabled = true;
    Ref<Collider> m_Volume;
    uint64_t m_EnableSerial = 0;
};

class CameraRig : public Behaviour {
public:
    CameraRig() = default;
    // A copy follows no shot and has its own phase handler once enabled.
    CameraRig(const CameraRig& other) : Behaviour(other) {}

    // The virtual camera it follows now (after the last late phase), or null.
    VirtualCamera* Live() const { return m_Live.Get(); }
    // The live virtual camera by the rule above, among those of the world.
    VirtualCamera* ChooseLive() const;
    // Places the camera from the live shot (what the late phase runs).
    void Place();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VirtualCamera> m_Live;
    uint64_t m_Handler = 0;
};

} // namespace engine
