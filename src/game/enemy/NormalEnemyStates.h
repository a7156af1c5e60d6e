#pragma once
// The six states of the normal enemy's machine. One object of each state serves every zombie: a state
// reads its zombie from the machine, and what it keeps between visits (the steering's frame count, the
// attack's timers, the death's sinking) lies in the zombie's NormalEnemyStateValues, which keep their
// values between spawns and between entries; only what a state sets on enter is renewed.
#include <string>

#include "game/enemy/EnemyMachineState.h"
#include "game/enemy/NormalEnemy.h"

namespace game {

using NormalEnemyFsm = fw::Fsm<NormalEnemy>;

class NormalEnemyStateBase : public fw::FsmState<NormalEnemy> {
public:
    // The clips' prefix, the same for every state of every zombie: one copy for them all.
    static inline const std::string Prefix{NormalEnemy::DefaultPrefix};

    virtual const char* StateName() const = 0;
    virtual EnemyState CurrentState() const = 0;

protected:
    // The condition check: changes to the state it names when that differs.
    void OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) override;
    // Whether this state is still the machine's: the condition check may have changed it, and then the
    // rest of the update does nothing.
    bool Current(const NormalEnemyFsm& fsm) const { return fsm.CurrentState() == this; }
    bool AliveAndActive(const NormalEnemyFsm& fsm) const {
        return Current(fsm) && fsm.Owner().IsAliveAndActive();
    }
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
protected:
    // The frame count of this state's steering in the zombie's values.
    virtual int& SeekCount(NormalEnemy& owner) const = 0;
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
    int& SeekCount(NormalEnemy& owner) const override { return owner.StateValues().wanderSeekCount; }
    void OnEnter(NormalEnemyFsm& fsm) override;
    void OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) override;
};

class NormalEnemyStateSeek : public NormalEnemyStateMoving {
public:
    const char* StateName() const override { return "追赶状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemySeek; }

protected:
    int& SeekCount(NormalEnemy& owner) const override { return owner.StateValues().seekSeekCount; }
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

protected:
    void OnEnter(NormalEnemyFsm& fsm) override;
    void OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) override;
    void OnLeave(NormalEnemyFsm& fsm, bool isShutdown) override;

private:
    static std::string Clip(NormalEnemy& owner);
};

class NormalEnemyStateDead : public NormalEnemyStateBase {
public:
    const char* StateName() const override { return "死亡状态"; }
    EnemyState CurrentState() const override { return EnemyState::EnemyDead; }

protected:
    void OnEnter(NormalEnemyFsm& fsm) override;
    void OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) override;
};

using NormalEnemyStates =
    EnemyMachineStates<NormalEnemyStateBase, NormalEnemyStateIdle, NormalEnemyStateWanderToTarget,
                       NormalEnemyStateSeek, NormalEnemyStateCharm, NormalEnemyStateAttack,
                       NormalEnemyStateDead>;

// The one table of the six states every zombie's machine runs over, in the priority order of the rules.
const NormalEnemyFsm::StateTable& NormalEnemyStateTable();

std::type_index MachineStateClass(const NormalEnemy& owner, EnemyState state);

} // namespace game
