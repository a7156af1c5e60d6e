/*
 * Each frame, in the late phase, the rig picks one virtual camera and moves its own transform, and
 * the Camera beside it if there is one, to that camera's shot. Virtual cameras move nothing
 * themselves: they hold settings and work out where the shot should stand. The rig remembers the
 * camera it last used, which is how it tells a cut from a continuing shot.
 */
#include <nlohmann/json.hpp>

#include "engine/VirtualCamera.h"

#include <cmath>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
uint64_t g_EnableSerial = 0;

// Closes a share of the gap that depends on elapsed time, not on the frame count: with a damping
// of 0.5, half a second takes 0 about 6.32 of the way to 10, in one step or several. No damping
// jumps to the target and no elapsed time stays put; the negated tests send a NaN the same way.
float Damp(float current, float target, float damping, float deltaTime) {
    if (!(damping > 0.f)) return target;
    if (!(deltaTime > 0.f)) return current;
    return current + (target - current) * (1.f - std::exp(-deltaTime / damping));
}
} // namespace

void VirtualCamera::OnEnable() {
    // A later enable gets a higher number, so re-enabling a camera puts it ahead of others with
    // the same priority.
    m_EnableSerial = ++g_EnableSerial;
}

void VirtualCamera::OnStart() {
    // A target that is already set wins over the authored name. The name is looked up here once,
    // so an object that appears later is not picked up by this method.
    if (m_FollowName.empty() || m_Follow) return;
    World* world = GetGameObject().GetWorld();
    GameObject* target = world != nullptr ? world->FindActive(m_FollowName) : nullptr;
    if (target == nullptr) {
        Logger::Write(LogLevel::Warning, "The virtual camera " + GetGameObject().Name() +
                                             " finds no object " + JsonText::Quoted(m_FollowName) +
                                             " to follow.");
        return;
    }
    m_Follow = &target->GetTransform();
}

Vector3 VirtualCamera::FollowPoint() const {
    // The offset is added along the world axes and does not turn with the target. Without a target
    // the camera's own position is the base.
    Vector3 point = (m_Follow ? m_Follow->Position() : GetTransform().Position()) + m_Offset;
    if (m_HasConfiner && m_ConfinerEnabled) {
        if (Collider* volume = m_Volume.Get(); volume && volume->IsLive()) {
            const Bounds b = volume->WorldBounds();
            // Clamps each axis to the volume's bounds: with x from -5 to 5, a point at 8 moves to
            // 5. This limits the followed point, not the camera, which ShotPosition may still
            // place outside.
            point = Vector3::Min(Vector3::Max(point, b.Min()), b.Max());
        }
    }
    return point;
}

Vector3 VirtualCamera::ShotPosition() const {
    const Vector3 follow = FollowPoint();
    if (!m_HasFraming) return follow;
    // Forward is +z, so the camera stands back along its own view axis: unrotated, a point at (0,
    // 1, 0) and a distance of 10 give (0, 1, -10).
    return follow + GetTransform().Rotation() * Vector3(0.f, 0.f, -m_Distance);
}

void VirtualCamera::Load(const nlohmann::json& fields) {
    content::ReadIf(fields, "priority", m_Priority, content::ReadInt);
    content::ReadIf(fields, "fieldOfView", m_FieldOfView, content::ReadFloat);
    content::ReadIf(fields, "follow", m_FollowName, content::ReadString);
    content::ReadIf(fields, "offset", m_Offset, content::ReadVector3);
    if (fields.is_object()) {
        // The block's presence is the switch: an empty object turns framing on with the default
        // values, while null counts as absent.
        if (auto it = fields.find("framing"); it != fields.end() && !it->is_null()) {
            if (!it->is_object()) throw std::runtime_error("'framing' must be an object");
            m_HasFraming = true;
            content::ReadIf(*it, "distance", m_Distance, content::ReadFloat);
            content::ReadIf(*it, "damping", m_Damping, content::ReadVector3);
        }
        if (auto it = fields.find("confiner"); it != fields.end() && !it->is_null()) {
            if (!it->is_object()) throw std::runtime_error("'confiner' must be an object");
            m_HasConfiner = true;
            content::ReadIf(*it, "enabled", m_ConfinerEnabled, content::ReadBool);
        }
    }
}

VirtualCamera* CameraRig::ChooseLive() const {
    World* world = GetGameObject().GetWorld();
    if (!world) return nullptr;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : world->FindAll<VirtualCamera>()) {
        if (!v->IsLive()) continue;
        // On equal priority the camera enabled last wins: of two at 10, serial 4 beats serial 2.
        if (!best || v->Priority() > best->Priority() ||
            (v->Priority() == best->Priority() && v->EnableSerial() > best->EnableSerial()))
            best = v;
    }
    return best;
}

void CameraRig::OnEnable() {
    World* world = GetGameObject().GetWorld();
    // A handler id of 0 means not registered; the check keeps a second enable from placing the
    // camera twice per frame.
    if (!world || m_Handler != 0) return;
    // The handler holds a Ref and not a raw pointer, so a call that comes after the rig is gone
    // finds null and does nothing.
    Ref<CameraRig> self(this);
    m_Handler = world->GetEngine().Frames().AddPhaseHandler(Phase::Late, "CameraRig", [self] {
        if (CameraRig* rig = self.Get(); rig && rig->IsActiveAndEnabled()) rig->Place();
    });
}

void CameraRig::OnDisable() {
    World* world = GetGameObject().GetWorld();
    if (world && m_Handler != 0) world->GetEngine().Frames().RemovePhaseHandler(m_Handler);
    m_Handler = 0;
}

void CameraRig::Place() {
    VirtualCamera* live = ChooseLive();
    if (!live) {
        // Forgetting the last camera makes the next one a cut, even if it is the same one coming
        // back.
        m_Live.Reset();
        return;
    }
    Transform& t = GetTransform();
    const Quaternion rotation = live->GetTransform().Rotation();
    const Vector3 target = live->ShotPosition();
    Vector3 position = target;
    // A cut to another shot snaps; the same shot moves with its damping, along its own axes.
    if (m_Live.Get() == live && live->HasFraming()) {
        World* world = GetGameObject().GetWorld();
        const float dt = world ? world->GetEngine().Frames().Time().deltaTime : 0.f;
        // Both points are turned into the shot's axes so that damping acts sideways, upwards and
        // in depth separately: (0, 0, 1) follows at once across the view and eases only the
        // distance. The rotation itself is not damped.
        const Quaternion inverse = Quaternion::Inverse(rotation);
        const Vector3 current = inverse * t.Position();
        const Vector3 goal = inverse * target;
        const Vector3& d = live->Damping();
        position = rotation * Vector3(Damp(current.x, goal.x, d.x, dt), Damp(current.y, goal.y, d.y, dt),
                                      Damp(current.z, goal.z, d.z, dt));
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
    if (Camera* camera = GetGameObject().GetComponent<Camera>()) camera->SetFieldOfView(live->FieldOfView());
    m_Live = live;
}

} // namespace engine
