#pragma once
// The six states of the normal enemy's machine. The state objects belong to one monster and keep their
// fields between spawns and between entries; only what a state sets on enter is renewed.
#include <string>

#include "game/enemy/EnemyMachineState.h"
#include "game/enemy/NormalEnemy.h"

namespace game {

using NormalEnemyFsm = fw::Fsm<NormalEnemy>;

class NormalEnemyStateBase : public EnemyMachineState<NormalEnemy> {
public:
    // The clips' prefix, the same for every state of every zombie: one copy for them all.
    static inline const std::string Prefix{NormalEnemy::DefaultPrefix};
};

class NormalEnemyStateIdle : public NormalEnemyStateBase {
public:
    const char* StateName() const override { return "待机状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyIdle; }

protected:
    void OnEnter(NormalEnemyFsm& fsm) override;
};

// Wander and seek share their steering: a frame count paced by AIUtility::IsEnemyCanSeek.
class NormalEnemyStateMoving : public NormalEnemyStateBase {
public:
    int m_SeekCount = 0;

protected:
    void Enter(NormalEnemyFsm& fsm, const char* clip, int clipNumber, float playSpeed);
    // The agent's speed is read only on the frames that steer: the run speed when running, else the
    // walk speed.
    void Steer(NormalEnemyFsm& fsm, float elapse, float realElapse, bool run);
    void OnLeave(NormalEnemyFsm& fsm, bool isShutdown) override;
};

class NormalEnemyStateWanderToTarget : public NormalEnemyStateMoving {
public:
    const char* StateName() const override { return "漫游向目标状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyWanderToTarget; }

protected:
    void OnEnter(NormalEnemyFsm& fsm) override;
    void OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) override;
};

class NormalEnemyStateSeek : public NormalEnemyStateMoving {
public:
    const char* StateName() const override { return "追赶状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemySeek; }

protected:
    void OnEnter(NormalEnemyFsm& fsm) override;
    void OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) override;
};

class NormalEnemyStateCharm : public NormalEnemyStateBase {
public:
    const char* StateName() const override { return "被嘲讽（魅惑）状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyCharm; }

protected:
    void OnEnter(NormalEnemyFsm& fsm) override;
};

// The timers go on from where the last attack left them: they are not reset on enter.
class NormalEnemyStateAttack : public NormalEnemyStateBase {
public:
    const char* StateName() const override { return "攻击状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyAttack; }

    float AniSpeed = 0.f;
    float AllAnimTime = 0.f;
    float AniAttackTime = 0.f;
    float m_TimeCount = 0.f;
    bool IsCanAttack = false;

protected:
    void OnEnter(NormalEnemyFsm& fsm) override;
    void OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) override;
    void OnLeave(NormalEnemyFsm& fsm, bool isShutdown) override;

private:
    std::string Clip() const;
};

class NormalEnemyStateDead : public NormalEnemyStateBase {
public:
    const char* StateName() const override { return "死亡状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyDead; }

    float AllAnimTime = 0.f;

protected:
    void OnEnter(NormalEnemyFsm& fsm) override;
    void OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) override;

private:
    bool m_Sunk = false;
};

using NormalEnemyStates =
    EnemyMachineStates<NormalEnemyStateBase, NormalEnemyStateIdle, NormalEnemyStateWanderToTarget,
                       NormalEnemyStateSeek, NormalEnemyStateCharm, NormalEnemyStateAttack,
                       NormalEnemyStateDead>;

std::type_index MachineStateClass(const NormalEnemy& owner, EnemyState state);

} // namespace game
