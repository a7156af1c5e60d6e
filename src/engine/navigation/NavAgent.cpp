/*
 * Walks an agent along the corners of a path computed by Navigation, one Step at a time, writing
 * the result to the object's transform. Enabling registers the agent and tries to snap it to the
 * area; while m_OnArea is false, Step and Move leave it alone and SetDestination fails.
 * SetDestination fills m_Path and sets m_NextCorner, the index that Step advances. A corner that
 * starts a link switches Step to crossing, and m_NextCorner then waits until FinishLink jumps past
 * the link's end.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/Navigation.h"

namespace engine {

Navigation* NavAgent::Nav() const {
    World* world = GetGameObject().GetWorld();
    return world ? &Navigation::Of(world->GetEngine()) : nullptr;
}

// The inverse of PlaceAt: with an offset of 1, a transform at y = 3 stands on ground at y = 2. The
// offset runs along the y axis whatever the object's rotation, and both methods must apply it
// alike or the agent would drift at every step.
Vector3 NavAgent::GroundPosition() const {
    return GetTransform().Position() - Vector3(0.f, m_BaseOffset, 0.f);
}

void NavAgent::PlaceAt(const Vector3& ground) {
    GetTransform().SetPosition(ground + Vector3(0.f, m_BaseOffset, 0.f));
}

void NavAgent::OnEnable() {
    if (Navigation* nav = Nav()) {
        nav->AddAgent(*this);
        m_Registered = true;
        // An agent starts on the area when it is enabled close enough to it.
        if (auto hit = nav->SamplePosition(GroundPosition(), m_Height, m_AreaMask)) {
            m_OnArea = true;
            PlaceAt(hit->position);
        } else {
            m_OnArea = false;
        }
    }
}

// Also runs from OnDestroy, possibly a second time; m_Registered keeps the agent from being
// removed twice.
void NavAgent::OnDisable() {
    if (m_Registered) {
        World* world = GetGameObject().GetWorld();
        if (Navigation* nav = world ? Navigation::Find(world->GetEngine()) : nullptr) nav->RemoveAgent(*this);
        m_Registered = false;
    }
    m_OnArea = false;
    m_Velocity = Vector3();
}

void NavAgent::OnDestroy() {
    OnDisable();
}

Vector3 NavAgent::NextCorner() const {
    if (m_OnLink) return m_Link.end;
    if (m_NextCorner < m_Path.corners.size()) return m_Path.corners[m_NextCorner];
    return GroundPosition();
}

// Sums straight stretches from the agent's present ground point through the corners still ahead.
// Once m_NextCorner is past the last corner the sum is 0, even though the path is still held.
float NavAgent::RemainingDistance() const {
    if (m_Path.Empty()) return 0.f;
    float sum = 0.f;
    Vector3 at = GroundPosition();
    for (size_t i = m_NextCorner; i < m_Path.corners.size(); ++i) {
        sum += Vector3::Distance(at, m_Path.corners[i]);
        at = m_Path.corners[i];
    }
    return sum;
}

bool NavAgent::SetDestination(const Vector3& target) {
    // Stored before the checks, so Destination() reports the latest request even when this returns
    // false.
    m_Destination = target;
    Navigation* nav = Nav();
    if (!nav || !m_OnArea || !IsActiveAndEnabled()) return false;
    m_OnLink = false;
    // Computed in place: the path's storage is kept from one request to the next.
    if (!nav->CalculatePath(GroundPosition(), target, m_AreaMask, m_Path)) {
        ClearPath();
        return false;
    }
    // The first corner is where the agent stands.
    m_NextCorner = m_Path.corners.size() > 1 ? 1 : 0;
    return true;
}

bool NavAgent::Warp(const Vector3& position) {
    Navigation* nav = Nav();
    if (!nav) return false;
    // Sampled before anything is changed, so a failed warp keeps the path, the link and the
    // position.
    auto hit = nav->SamplePosition(position, m_Height, m_AreaMask);
    if (!hit) return false;
    ClearPath();
    m_OnLink = false;
    m_OnArea = true;
    PlaceAt(hit->position);
    return true;
}

void NavAgent::ClearPath() {
    m_Path.Clear();
    m_NextCorner = 0;
    m_Velocity = Vector3();
}

void NavAgent::Move(const Vector3& offset) {
    Navigation* nav = Nav();
    if (!nav || !m_OnArea || m_OnLink) return;
    const Vector3 target = GroundPosition() + offset;
    // The path and m_NextCorner stay as they are, so the next Step heads for the same corner from
    // the new place.
    if (auto hit = nav->SamplePosition(target, m_Height, m_AreaMask)) PlaceAt(hit->position);
}

void NavAgent::FinishLink() {
    if (!m_OnLink) return;
    m_OnLink = false;
    PlaceAt(m_Link.end);
    // With a link from corner 2 to corner 3, walking resumes at corner 4. If the path has only
    // four corners, it ended with the link and is cleared.
    m_NextCorner = m_LinkEndCorner + 1;
    if (m_NextCorner >= m_Path.corners.size()) ClearPath();
}

void NavAgent::TurnToward(const Vector3& direction, float deltaTime) {
    // Height is dropped so that walking up or down a slope does not tilt the agent. A direction
    // with almost no horizontal part leaves the rotation unchanged.
    Vector3 flat(direction.x, 0.f, direction.z);
    if (flat.SqrMagnitude() < 1e-10f) return;
    Transform& t = GetTransform();
    const Vector3 facing = flat.Normalized();
    // Walking a straight stretch asks for the same direction frame after frame: the rotation that faces
    // it is kept (the same bits in give the same rotation out).
    if (!m_HasTurnGoal || std::memcmp(&facing, &m_TurnDirection, sizeof facing) != 0) {
        m_TurnDirection = facing;
        m_TurnGoal = Quaternion::LookRotation(facing);
        m_HasTurnGoal = true;
    }
    const Quaternion& goal = m_TurnGoal;
    // The turn is limited per step: 120 degrees a second over 0.02 seconds allows 2.4 degrees.
    t.SetRotation(Quaternion::RotateTowards(t.Rotation(), goal, m_AngularSpeed * deltaTime));
}

void NavAgent::Step(float deltaTime) {
    if (!IsActiveAndEnabled() || !m_OnArea) return;
    // Reset first, so every early return below reports an agent standing still.
    m_Velocity = Vector3();
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps;
    // the velocity divides by deltaTime.
    if (!(deltaTime > 0.f)) return;
    const Vector3 from = GroundPosition();
    Vector3 at = from;
    if (m_OnLink) {
        if (!m_AutoCrossLinks) return; // the game carries it across
        at = Vector3::MoveTowards(at, m_Link.end, m_Speed * deltaTime);
        PlaceAt(at);
        m_Velocity = (at - from) / deltaTime;
        // Turning comes before FinishLink, which may clear the path and with it m_Velocity.
        if (m_UpdateRotation) TurnToward(m_Velocity, deltaTime);
        if (at == m_Link.end) FinishLink();
        return;
    }
    if (m_Path.Empty() || m_Stopped || m_NextCorner >= m_Path.corners.size()) return;
    // The walk ends StoppingDistance short of the path's end.
    float budget = std::min(m_Speed * deltaTime, RemainingDistance() - m_StoppingDistance);
    // One step can pass several corners: with a budget of 0.07 and a corner 0.05 away, the
    // remaining 0.02 goes toward the next one.
    while (budget > 0.f && m_NextCorner < m_Path.corners.size()) {
        const Vector3 corner = m_Path.corners[m_NextCorner];
        const float d = Vector3::Distance(at, corner);
        if (d > budget) {
            at = Vector3::MoveTowards(at, corner, budget);
            break;
        }
        at = corner;
        budget -= d;
        // linkAt is indexed like corners; a value of 0 or more marks the corner where that link
        // starts, and the following corner is its end.
        const int link = m_Path.linkAt[m_NextCorner];
        if (link >= 0 && m_NextCorner + 1 < m_Path.corners.size()) {
            // At a link's start: stand here until it is crossed.
            m_OnLink = true;
            m_Link = LinkData{corner, m_Path.corners[m_NextCorner + 1], link};
            m_LinkEndCorner = m_NextCorner + 1;
            break;
        }
        ++m_NextCorner;
    }
    PlaceAt(at);
    // Measured from the straight displacement, so a step that rounds a corner reports less than
    // m_Speed.
    m_Velocity = (at - from) / deltaTime;
    if (m_UpdateRotation) TurnToward(m_Velocity, deltaTime);
}

// Fills fields only: the area is not sampled again, and m_KeepUpright and m_Stopped are not read
// from the content.
void NavAgent::Load(const nlohmann::json& fields) {
    content::ReadIf(fields, "speed", m_Speed, content::ReadFloat);
    content::ReadIf(fields, "angularSpeed", m_AngularSpeed, content::ReadFloat);
    content::ReadIf(fields, "stoppingDistance", m_StoppingDistance, content::ReadFloat);
    content::ReadIf(fields, "radius", m_Radius, content::ReadFloat);
    content::ReadIf(fields, "height", m_Height, content::ReadFloat);
    content::ReadIf(fields, "baseOffset", m_BaseOffset, content::ReadFloat);
    content::ReadIf(fields, "avoidancePriority", m_AvoidancePriority, content::ReadInt);
    content::ReadIf(fields, "updateRotation", m_UpdateRotation, content::ReadBool);
    content::ReadIf(fields, "autoTraverseOffMeshLink", m_AutoCrossLinks, content::ReadBool);
    content::ReadIf(fields, "areaMask", m_AreaMask, content::ReadInt);
}

} // namespace engine
