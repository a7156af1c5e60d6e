/*
 * Runs a link crossing as nested routines. LinkMove takes control from the agent, awaits
 * FaceToTarget and then the movement chosen by method, and finally completes the link and turns
 * the agent's own steering settings on again. The movements share the speed, the owner and the
 * listener lists. Init has to supply the owner beforehand, because without one the crossing ends
 * before the link is completed.
 */
#include "game/enemy/AgentLinkMover.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemy/Enemy.h"

namespace game {

// Copies the authored settings only. The agent, owner, speed and listeners start out empty, since
// they belong to one mover.
AgentLinkMover::AgentLinkMover(const AgentLinkMover& other)
    : engine::Behaviour(other), method(other.method), CurveTime(other.CurveTime), FaceTime(other.FaceTime),
      m_Curve(other.m_Curve) {}

void AgentLinkMover::Raise(const Listeners* listeners, Handlers Listeners::*list) {
    if (listeners == nullptr) return;
    // The temporary copy lives until the loop ends. Empty functions are skipped because calling
    // one would throw.
    for (const auto& handler : Handlers(listeners->*list))
        if (handler) handler();
}

void AgentLinkMover::OnCreate() {
    agent = GetGameObject().GetComponent<engine::NavAgent>();
}

void AgentLinkMover::Init(Enemy* owner) {
    enemy = owner;
}

bool AgentLinkMover::IsTimeStop() const {
    Enemy* owner = enemy.Get();
    return owner != nullptr && owner->IsHaveBuff(BuffType::时间停止);
}

float AgentLinkMover::CurveAt(float t) const {
    if (!m_Curve || m_Curve->empty()) return 0.f;
    const Keys& curve = *m_Curve;
    if (t <= curve.front().first) return curve.front().second;
    for (size_t i = 1; i < curve.size(); ++i) {
        const auto& [t1, v1] = curve[i];
        if (t > t1) continue;
        const auto& [t0, v0] = curve[i - 1];
        return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
    }
    return curve.back().second;
}

engine::Vector3 AgentLinkMover::LinkEnd(const engine::NavAgent& navAgent) const {
    return navAgent.CurrentLink().end + engine::Vector3(0.f, navAgent.BaseOffset(), 0.f);
}

engine::Routine AgentLinkMover::LinkMove(float moveSpeed) {
    engine::NavAgent* navAgent = agent.Get();
    // Off a link the routine still takes one frame, so a caller that keeps repeating it yields
    // each time.
    if (navAgent == nullptr || !navAgent->IsOnLink()) {
        co_await engine::NextFrame{};
        co_return;
    }
    // Otherwise the agent would cross the link by itself while the routine moves the transform.
    navAgent->SetAutoCrossLinks(false);
    speed = moveSpeed;
    co_await FaceToTarget(*navAgent, FaceTime);
    switch (method) {
    // Teleport has no movement of its own and goes straight on to finishing the link.
    case OffMeshLinkMoveMethod::Teleport:
        break;
    case OffMeshLinkMoveMethod::NormalSpeed:
        co_await NormalSpeed(*navAgent);
        break;
    case OffMeshLinkMoveMethod::Parabola:
        co_await Parabola(*navAgent, 2.f, 0.5f);
        break;
    case OffMeshLinkMoveMethod::Curve:
        co_await Curve(*navAgent, CurveTime);
        break;
    default:
        throw std::out_of_range("AgentLinkMover: unknown crossing method");
    }
    // Both are fetched again, since the enemy or its agent may have gone during the awaited
    // frames.
    Enemy* owner = enemy.Get();
    navAgent = agent.Get();
    // When this fails the link stays unfinished, the two agent settings stay off and the complete
    // handlers are not raised.
    if (owner != nullptr && owner->Visible() && navAgent != nullptr && navAgent->Enabled()) {
        navAgent->FinishLink();
        navAgent->SetRotateWithMovement(true);
        navAgent->SetAutoCrossLinks(true);
        Raise(m_Listeners.get(), &Listeners::complete);
    } else {
        co_return;
    }
    co_await engine::NextFrame{};
}

engine::Routine AgentLinkMover::FaceToTarget(engine::NavAgent& navAgent, float duration) {
    // The agent's own turning would work against the rotation set below.
    navAgent.SetRotateWithMovement(false);
    engine::Transform& t = GetTransform();
    const engine::Quaternion start = t.Rotation();
    engine::Vector3 toEnd = LinkEnd(navAgent) - t.Position();
    // Only the heading counts, so the enemy does not tilt toward a higher or lower end.
    toEnd.y = 0.f;
    // With the end almost straight above or below there is no heading to look along, so the
    // present rotation is kept.
    const engine::Quaternion end =
        toEnd.SqrMagnitude() > 1e-10f ? engine::Quaternion::LookRotation(toEnd.Normalized()) : start;
    float progress = 0.f;
    while (progress < 1.f) {
        if (IsTimeStop()) {
            co_await engine::NextFrame{};
            continue;
        }
        t.SetRotation(engine::Quaternion::Slerp(start, end, progress));
        progress += engine::Time::DeltaTime() / duration;
        co_await engine::NextFrame{};
    }
    // Raised before LinkMove picks the movement, so Teleport listeners hear it too.
    Raise(m_Listeners.get(), &Listeners::start);
}

engine::Routine AgentLinkMover::NormalSpeed(engine::NavAgent& navAgent) {
    engine::Transform& t = GetTransform();
    const engine::Vector3 end = LinkEnd(navAgent);
    // Needs a positive speed, because the loop ends only once the position equals the end.
    for (;;) {
        if (t.Position() == end) co_return;
        if (!IsTimeStop())
            t.SetPosition(engine::Vector3::MoveTowards(t.Position(), end, speed * engine::Time::DeltaTime()));
        co_await engine::NextFrame{};
    }
}

engine::Routine AgentLinkMover::Parabola(engine::NavAgent& navAgent, float height, float duration) {
    (void)height; // the arc is the height of the drop
    // Not a coroutine itself: it hands Arc's routine to the caller, who awaits that.
    return Arc(navAgent, duration, false);
}

engine::Routine AgentLinkMover::Curve(engine::NavAgent& navAgent, float duration) {
    return Arc(navAgent, duration, true);
}

engine::Routine AgentLinkMover::Arc(engine::NavAgent& navAgent, float duration, bool useCurve) {
    engine::Transform& t = GetTransform();
    const engine::Vector3 start = t.Position();
    const engine::Vector3 end = LinkEnd(navAgent);
    const float arc = start.y - end.y;
    float progress = 0.f;
    while (progress < 1.f) {
        // Progress stands still along with the position, so the crossing resumes where it paused
        // instead of jumping ahead.
        if (!IsTimeStop()) {
            // The factor p - p * p is 0 at both ends and 0.25 halfway, so a drop of 4 lifts the
            // midpoint 1 above the straight line.
            const float lift = useCurve ? CurveAt(progress) : arc * (progress - progress * progress);
            t.SetPosition(engine::Vector3::LerpUnclamped(start, end, progress) +
                          engine::Vector3(0.f, lift, 0.f));
            // Advanced after placing, so the first position is the start itself and the progress
            // used stays below 1.
            progress += engine::Time::DeltaTime() / duration;
        }
        co_await engine::NextFrame{};
    }
}

void AgentLinkMover::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    // A missing or null field keeps the present value; otherwise a name or a number is accepted.
    if (auto it = fields.find("method"); it != fields.end() && !it->is_null()) {
        if (it->is_string()) {
            auto parsed = engine::TryParseEnum<OffMeshLinkMoveMethod>(it->get<std::string>());
            if (!parsed)
                throw std::runtime_error("'method' must be Teleport, NormalSpeed, Parabola or Curve");
            method = *parsed;
        } else {
            const int value = engine::content::ReadInt(*it, "method");
            // Checked before the cast, so a number without a method is refused at load rather than
            // reaching the switch in LinkMove.
            if (value < 0 || value > 3) throw std::runtime_error("'method' must be 0..3");
            method = static_cast<OffMeshLinkMoveMethod>(value);
        }
    }
    if (auto it = fields.find("curve"); it != fields.end() && !it->is_null()) {
        if (!it->is_array()) throw std::runtime_error("'curve' must be a list of [time, height]");
        Keys curve;
        for (const auto& key : *it) {
            const engine::Vector2 k = engine::content::ReadVector2(key, "curve");
            curve.emplace_back(k.x, k.y);
        }
        // CurveAt walks the keys in time order and relies on this sort; keys with equal times are
        // ordered by height.
        std::sort(curve.begin(), curve.end());
        // An empty list clears the curve, which CurveAt reads as height 0.
        m_Curve = curve.empty() ? nullptr : std::make_shared<const Keys>(std::move(curve));
    }
    engine::content::ReadIf(fields, "CurveTime", CurveTime, engine::content::ReadFloat);
    engine::content::ReadIf(fields, "FaceTime", FaceTime, engine::content::ReadFloat);
}

} // namespace game
