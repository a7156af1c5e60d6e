/*
 * Declares the states that drive a special monster, each pairing an EnemyState value with the
 * hooks the state machine calls. A state overrides the hooks it needs, entry, update or leave, and
 * inherits the others from EnemyMachineState. The monster is reached through the fsm argument,
 * while what a state must remember between updates sits in its own members. SpecialEnemyStates
 * gathers the base and the states into one type, so a new state has to be added there too.
 */
#pragma once
// The six states of the special monsters' machine, as the zombies' machine works except that each state
// plays its kind's clip for its role, the attack timers start afresh on every entry, and the strike
// lands at the kind's fraction of the cycle.
#include "game/enemy/EnemyMachineState.h"
#include "game/enemy/SpecialEnemy.h"

namespace game {

using SpecialEnemyFsm = fw::Fsm<SpecialEnemy>;

// Adds nothing of its own; it gives the states below one common type bound to SpecialEnemy, which
// heads the SpecialEnemyStates list.
class SpecialEnemyStateBase : public EnemyMachineState<SpecialEnemy> {};

class SpecialEnemyStateIdle : public SpecialEnemyStateBase {
public:
    const char* StateName() const override { return "待机状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyIdle; }

protected:
    void OnEnter(SpecialEnemyFsm& fsm) override;
};

class SpecialEnemyStateWanderToTarget : public SpecialEnemyStateBase {
public:
    const char* StateName() const override { return "漫游向目标状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyWanderToTarget; }
    int m_SeekCount = 0;

protected:
    void OnEnter(SpecialEnemyFsm& fsm) override;
    void OnUpdate(SpecialEnemyFsm& fsm, float elapse, float realElapse) override;
};

class SpecialEnemyStateSeek : public SpecialEnemyStateBase {
public:
    const char* StateName() const override { return "追赶状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemySeek; }
    // Separate from the wander state's member of the same name: a change to one does not show in
    // the other.
    int m_SeekCount = 0;

protected:
    void OnEnter(SpecialEnemyFsm& fsm) override;
    void OnUpdate(SpecialEnemyFsm& fsm, float elapse, float realElapse) override;
};

class SpecialEnemyStateCharm : public SpecialEnemyStateBase {
public:
    const char* StateName() const override { return "被嘲讽（魅惑）状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyCharm; }

protected:
    void OnEnter(SpecialEnemyFsm& fsm) override;
};

class SpecialEnemyStateAttack : public SpecialEnemyStateBase {
public:
    const char* StateName() const override { return "攻击状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyAttack; }

    // These initialisers run when the state object is built, not when the state is entered, so a
    // value that must start afresh for a new attack has to be set in OnEnter.
    float AniSpeed = 0.f;
    float AllAnimTime = 0.f;
    float AniAttackTime = 0.f;
    float m_TimeCount = 0.f;
    bool IsCanAttack = false;

protected:
    void OnEnter(SpecialEnemyFsm& fsm) override;
    void OnUpdate(SpecialEnemyFsm& fsm, float elapse, float realElapse) override;
    void OnLeave(SpecialEnemyFsm& fsm, bool isShutdown) override;
};

class SpecialEnemyStateDead : public SpecialEnemyStateBase {
public:
    const char* StateName() const override { return "死亡状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyDead; }

    float AllAnimTime = 0.f;

protected:
    void OnEnter(SpecialEnemyFsm& fsm) override;
    void OnUpdate(SpecialEnemyFsm& fsm, float elapse, float realElapse) override;

private:
    bool m_Sunk = false;
};

using SpecialEnemyStates =
    EnemyMachineStates<SpecialEnemyStateBase, SpecialEnemyStateIdle, SpecialEnemyStateWanderToTarget,
                       SpecialEnemyStateSeek, SpecialEnemyStateCharm, SpecialEnemyStateAttack,
                       SpecialEnemyStateDead>;

std::type_index MachineStateClass(const SpecialEnemy& owner, EnemyState state);

} // namespace game
