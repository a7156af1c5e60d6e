#pragma once
// The squad's joystick movement and its direction marker. Every physics step the joystick direction,
// turned by the camera yaw of the battle's camera placement, moves the hero by its speed, and the
// navigation agent is warped to the new point (no path finding). The marker "RoleSelection" under the
// hero shows the joystick direction and doubles as the squad's facing.
#include <functional>

#include "engine/GameObject.h"
#include "engine/TouchJoystick.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class NavAgent;
}

namespace game {

class RoleBase;

class RoleMotionController {
public:
    using MoveEventByDir = std::function<void(const engine::Vector3& step)>;

    explicit RoleMotionController(RoleBase& role);

    // The physics step: nothing while the hero's data is inactive or it may not move; otherwise a step
    // of the normalised direction x base move speed (or the debug speed) x the move-speed multiple x step.
    void OnFixedUpdate(float fixedDeltaTime);
    void OnUpdate(float elapse) { (void)elapse; }
    // The joystick axes as the ground vector (x, 0, y), turned by the camera yaw; not normalised.
    engine::Vector3 GetMoveDirection() const;
    // Warps the navigation agent to the hero's position plus the step.
    void MovePosition(const engine::Vector3& step);
    engine::Vector3 GetTransformMoveDir(const engine::Vector3& direction) const;
    // Euler angles (0, angle + camera yaw, 0).
    engine::Vector3 GetTransformTowardsDir(float angle) const;
    // The joystick's angle atan2(x, y) in degrees (0 up the screen, 90 right), turned by the camera yaw.
    engine::Vector3 GetTowardByInput() const;
    // Tweens the model root to GetTowardByInput over 0.4 s.
    void TowardsInput();
    // The agent's destination (the speed is not used: the agent's own applies).
    void MoveToDestination(const engine::Vector3& point, float speed);

    // The camera yaw of the battle's camera placement, in degrees.
    static float CameraYawOffset();

    MoveEventByDir moveEventByDir;

private:
    engine::Ref<engine::GameObject> m_RoleObject;
    RoleBase* m_Role;
    engine::Ref<engine::NavAgent> m_NavMeshAgent;
};

class RoleSelectionController {
public:
    static constexpr const char* ROLE_SELECTION = "RoleSelection";

    // Finds the marker anywhere below the hero, lifts it to local height 0.1, listens to the joystick's
    // move and move-end, and hides the marker.
    explicit RoleSelectionController(RoleBase& role);
    ~RoleSelectionController();
    RoleSelectionController(const RoleSelectionController&) = delete;
    RoleSelectionController& operator=(const RoleSelectionController&) = delete;

    // Removes the joystick listeners (the hero is hidden).
    void Clear();
    void ShowSelection(bool show, bool first);
    bool IsShown() const;
    // The marker's transform: its forward is the squad's facing (null without a marker).
    engine::Transform* GetNowPlayerDriction() const;
    void OnUpdate() {}

private:
    void OnMove(engine::Vector2 axis);
    void OnMoveEnd();

    RoleBase* m_Role;
    engine::Ref<engine::GameObject> m_SelectionGo;
    engine::Vector3 m_LastDir;
    uint64_t m_MoveHandler = 0;
    uint64_t m_MoveEndHandler = 0;
};

} // namespace game
