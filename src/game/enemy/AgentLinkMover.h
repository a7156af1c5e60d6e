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
#include <memory>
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

    using Handlers = std::vector<std::function<void()>>;
    // Raised when the turn is done and the crossing begins, and when the link has been completed. The
    // lists are made on the first ask: most movers have no listener.
    Handlers& StartHandlers() { return Listened().start; }
    Handlers& CompleteHandlers() { return Listened().complete; }

    OffMeshLinkMoveMethod method = OffMeshLinkMoveMethod::Parabola;
    float CurveTime = 0.5f;
    float FaceTime = 0.1f;
    engine::Ref<engine::NavAgent> agent;
    float speed = 0.f;
    fw::EntityHandle<Enemy> enemy;

protected:
    void OnCreate() override;

private:
    struct Listeners {
        Handlers start;
        Handlers complete;
    };
    Listeners& Listened() {
        if (!m_Listeners) m_Listeners = std::make_unique<Listeners>();
        return *m_Listeners;
    }
    // Raises a copy of the list, so that a handler may change it.
    static void Raise(const Listeners* listeners, Handlers Listeners::*list);

    engine::Vector3 LinkEnd(const engine::NavAgent& navAgent) const;
    engine::Routine Arc(engine::NavAgent& navAgent, float duration, bool useCurve);

    using Keys = std::vector<std::pair<float, float>>;
    // The authored keys, sorted by time; copies of the mover share them (nothing changes them after
    // the load).
    std::shared_ptr<const Keys> m_Curve;
    std::unique_ptr<Listeners> m_Listeners;
};

} // namespace game

ENGINE_ENUM_TRAITS(game::OffMeshLinkMoveMethod, Teleport, NormalSpeed, Parabola, Curve)
