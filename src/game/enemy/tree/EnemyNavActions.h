#pragma once
// The tree actions that move an enemy by its navigation agent: seeking the squad or a charm lure, and
// the sand worm's burrowing and resurfacing. GameAction holds what every navigation action does with
// the agent.
#include <string>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class NavAgent;
}

namespace game {

class Enemy;
class SkillEnemy;

// A navigation action: on start the agent takes the speeds, moves again and applies updateRotation
// (the agent's own flag remembered); on end it stops (stopOnTaskEnd) or gets its flag back; when the
// tree completes it stops.
class GameAction : public bt::Action {
public:
    void OnLoad() override;
    void OnStart() override;
    void OnEnd() override;
    void OnBehaviorComplete() override { Stop(); }
    void Describe(bt::FieldBinder& b) override;

    float speed = 10.f;
    float angularSpeed = 120.f;
    float arriveDistance = 0.2f;
    bool stopOnTaskEnd = true;
    bool updateRotation = true;

protected:
    engine::NavAgent* Agent();
    // Moves again and heads for the position; false without an agent that can.
    bool SetDestination(const engine::Vector3& position);
    void UpdateRotation(bool update);
    bool HasPath();
    engine::Vector3 Velocity();
    bool HasArrived();
    void Stop();
    // A point of the walkable area lies within twice the agent's height.
    bool SamplePosition(const engine::Vector3& position);

    bool startUpdateRotation = false;

private:
    engine::Ref<engine::NavAgent> m_Agent;
};

// Heads for target (else targetPosition) and succeeds once arrived: the agent off or inactive, or the
// remaining distance at most arriveDistance.
class NavSeek : public GameAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    bt::SharedGameObject target;
    bt::SharedVector3 targetPosition;

protected:
    bool Arrived();
    engine::Vector3 Goal() const;
    // Sets the destination only while the agent is on and its object active.
    void Head();
};

// Seeks the squad (target) at the enemy's speed, steering only on the ticks the enemy's interval
// allows; ends at once when the enemy or its target is gone. Roars once in a while, once at most.
class EnemySeekPlayer : public NavSeek {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    bool IsWander = false;

private:
    void ApplySpeed(Enemy& enemy);
    engine::Ref<Enemy> m_Enemy;
    bool m_HasRoared = false;
    int m_SeekCount = 0;
};

// Seeks the charm lure; fails while it is gone.
class EnemyCharmSeekTarget : public NavSeek {
public:
    bt::Status OnUpdate() override;
};

// The sand worm: type 1 burrows out of reach and picks a hero at least 1 away to come up at
// (Move_point); type 2 comes up 3 to 4 from the squad and strikes every monster within 5. Both play
// their clip and end with it.
class SandwormMove : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    int MoveType = 1;
    std::string AnimationName;
    float RotaSpeed = 0.5f;
    bt::SharedVector3 Move_point;

private:
    engine::Ref<SkillEnemy> m_Worm;
    engine::Ref<engine::GameObject> m_Target;
    float m_AnimTime = 0.f;
    bool m_NoPick = false;
};

void RegisterEnemyNavActions(bt::TaskRegistry& tasks);

} // namespace game
