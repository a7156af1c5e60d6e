#pragma once
// An agent that walks the navigation areas of the loaded scenes. Its object's transform is where it
// stands: the point on the area plus BaseOffset upward. Agents move in the animation phase of every
// frame by the scaled step, at Speed with no acceleration, along the corners of their path, and stop
// within StoppingDistance of the end. With RotateWithMovement they turn toward where they walk at
// AngularSpeed degrees a second.
//
// Off-mesh links: an agent that reaches the start of a link on its path stands there with IsOnLink
// set. With AutoCrossLinks it walks straight across at Speed and goes on; without, it waits for the
// game to carry it (moving the transform itself) and to call FinishLink, which puts it at the link's
// end and lets it walk on. While it is on a link the agent never moves its transform.
//
// Authored: "speed" (3.5), "angularSpeed" (120), "stoppingDistance" (0), "radius" (0.5), "height" (2),
// "baseOffset" (0), "avoidancePriority" (50; stored, agents do not steer round each other),
// "updateRotation" (true), "autoTraverseOffMeshLink" (true), "areaMask" (-1).
#include "engine/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavArea.h"

namespace engine {

class Navigation;

class NavAgent : public Behaviour {
public:
    struct LinkData {
        Vector3 start;
        Vector3 end;
        // The link's index among its area's links.
        int link = -1;
    };

    // ---- Settings ----
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    float AngularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_AngularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float distance) { m_StoppingDistance = distance; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    float Height() const { return m_Height; }
    void SetHeight(float height) { m_Height = height; }
    float BaseOffset() const { return m_BaseOffset; }
    void SetBaseOffset(float offset) { m_BaseOffset = offset; }
    int AvoidancePriority() const { return m_AvoidancePriority; }
    void SetAvoidancePriority(int priority) { m_AvoidancePriority = priority; }
    bool RotateWithMovement() const { return m_UpdateRotation; }
    void SetRotateWithMovement(bool on) { m_UpdateRotation = on; }
    bool KeepUpright() const { return m_KeepUpright; }
    void SetKeepUpright(bool on) { m_KeepUpright = on; }
    bool AutoCrossLinks() const { return m_AutoCrossLinks; }
    void SetAutoCrossLinks(bool on) { m_AutoCrossLinks = on; }
    int AreaMask() const { return m_AreaMask; }
    void SetAreaMask(int mask) { m_AreaMask = mask; }
    // A stopped agent keeps its path and stands still.
    bool Stopped() const { return m_Stopped; }
    void SetStopped(bool stopped) { m_Stopped = stopped; }

    // ---- State ----
    // It stands on a walkable area (placed there when enabled, by Warp, or by walking).
    bool IsOnArea() const { return m_OnArea; }
    // Paths are computed within the call, so a path is never pending.
    bool PathPending() const { return false; }
    bool HasPath() const { return !m_Path.Empty(); }
    const NavPath& Path() const { return m_Path; }
    const Vector3& Destination() const { return m_Destination; }
    // The corner it walks toward (its own position without a path).
    Vector3 NextCorner() const;
    // Along the rest of the path; 0 without a path.
    float RemainingDistance() const;
    const Vector3& Velocity() const { return m_Velocity; }
    bool IsOnLink() const { return m_OnLink; }
    // The link it stands on (link -1 when none).
    LinkData CurrentLink() const { return m_OnLink ? m_Link : LinkData{}; }

    // ---- Operations ----
    // A path to the walkable point nearest `target`; false (and no path) when the agent is off the
    // areas. A target it cannot reach gives a path to the nearest point it can.
    bool SetDestination(const Vector3& target);
    // Puts the agent on the walkable point nearest `position` (within its height) and forgets its path
    // and link; false, leaving it where it was, when there is none.
    bool Warp(const Vector3& position);
    void ClearPath();
    // Moves it by `offset` over the areas: to the offset point when it is walkable, else to the nearest
    // walkable point. Nothing while it is off the areas or on a link.
    void Move(const Vector3& offset);
    // Ends the crossing of the link it stands on: it stands at the link's end and walks on along its
    // path. Nothing when it is not on a link.
    void FinishLink();

    // One movement step; the navigation calls it in the animation phase.
    void Step(float deltaTime);

    void Load(const nlohmann::json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Navigation* Nav() const;
    Vector3 GroundPosition() const;
    void PlaceAt(const Vector3& ground);
    void TurnToward(const Vector3& direction, float deltaTime);

    // What every step reads comes first, together.
    bool m_OnArea = false;
    bool m_OnLink = false;
    bool m_Stopped = false;
    bool m_UpdateRotation = true;
    bool m_AutoCrossLinks = true;
    bool m_HasTurnGoal = false; // m_TurnDirection and m_TurnGoal below hold a turn
    bool m_KeepUpright = true;
    bool m_Registered = false;
    float m_Speed = 3.5f;
    float m_AngularSpeed = 120.f;
    float m_StoppingDistance = 0.f;
    float m_BaseOffset = 0.f;
    size_t m_NextCorner = 0;
    NavPath m_Path;
    Vector3 m_Velocity;
    // The direction the last turn faced, and the rotation that faces it.
    Vector3 m_TurnDirection;
    Quaternion m_TurnGoal;

    float m_Radius = 0.5f;
    float m_Height = 2.f;
    int m_AvoidancePriority = 50;
    int m_AreaMask = NavArea::AllAreas;
    Vector3 m_Destination;
    LinkData m_Link;
    size_t m_LinkEndCorner = 0;
};

} // namespace engine
