#pragma once
// Carries an enemy across an off-mesh link in place of its agent's own crossing: it turns the enemy
// toward the link's end, moves it by one of four methods, and hands the agent back to normal walking.
// Enemy behaviour tasks start it (through Enemy::AgentLinKMove) when the enemy stands on a link. Every
// movement, the turn included, holds still while the enemy carries the time-stop buff.
//
// The link's end point is the agent's current link end plus its base offset upward. A Parabola
// crossing's arc is the start's height minus the end's (the height asked for is replaced), so a drop
// bulges upward and a climb sags below the straight line.
//
// Authored fields: "method" (Parabola; Teleport, NormalSpeed, Parabola or Curve, or 0..3), "curve"
// ([[time, height], ...], straight lines between the keys; empty: 0), "CurveTime" (0.5), "FaceTime" (0.1).
#include <functional>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/Ref.h"
#include "framework/entity/EntityHandle.h"

namespace engine {
class NavAgent;
}

namespace game {

class Enemy;

enum class OffMeshLinkMoveMethod { Teleport = 0, NormalSpeed = 1, Parabola = 2, Curve = 3 };

class AgentLinkMover : public engine::Behaviour {
public:
    AgentLinkMover() = default;
    AgentLinkMover(const AgentLinkMover& other);

    // The height offset of a Curve crossing at normalised time t (0 without keys).
    float CurveAt(float t) const;

    void Init(Enemy* owner);
    // The crossing: the caller runs it as a routine on the enemy.
    engine::Routine LinkMove(float speed);
    engine::Routine FaceToTarget(engine::NavAgent& agent, float duration);
    engine::Routine NormalSpeed(engine::NavAgent& agent);
    engine::Routine Parabola(engine::NavAgent& agent, float height, float duration);
    engine::Routine Curve(engine::NavAgent& agent, float duration);
    // The owner exists and carries a time-stop buff.
    bool IsTimeStop() const;

    void Load(const nlohmann::json& fields) override;

    OffMeshLinkMoveMethod method = OffMeshLinkMoveMethod::Parabola;
    std::vector<std::pair<float, float>> curve;
    float CurveTime = 0.5f;
    float FaceTime = 0.1f;
    // Raised when the turn is done and the crossing begins, and when the link has been completed.
    std::vector<std::function<void()>> OnStart;
    std::vector<std::function<void()>> OnComplete;
    engine::Ref<engine::NavAgent> agent;
    float speed = 0.f;
    fw::EntityHandle<Enemy> enemy;

protected:
    void OnCreate() override;

private:
    engine::Vector3 LinkEnd(const engine::NavAgent& navAgent) const;
    engine::Routine Arc(engine::NavAgent& navAgent, float duration, bool useCurve);
};

} // namespace game

ENGINE_ENUM_TRAITS(game::OffMeshLinkMoveMethod, Teleport, NormalSpeed, Parabola, Curve)
