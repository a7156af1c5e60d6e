/*
 * Drives the ordinary zombie through its six states, each of which plays a clip on entry. The base
 * update asks the owner which state should hold and switches when the answer differs, so the
 * states do not pick their successors themselves. One set of state objects serves all zombies,
 * which is why counters and timers live in the owner's NormalEnemyStateValues. Updates that go on
 * after the base call test the situation again first, because that call may already have left the
 * state.
 */
#include "game/enemy/NormalEnemyStates.h"

#include <typeindex>

#include "engine/Time.h"
#include "fmt/format.h"
#include "game/core/utility/CustomExtension.h"
#include "game/enemy/AIUtility.h"

namespace game {

std::type_index MachineStateClass(const NormalEnemy& owner, EnemyState state) {
    (void)owner;
    return NormalEnemyStates::ClassOf(state);
}

// The states are function-local statics, built once on the first call, so the pointers in the
// table stay valid while zombies come and go. Data of a single zombie must not be stored in them,
// as every machine using the table would share it.
const NormalEnemyFsm::StateTable& NormalEnemyStateTable() {
    static NormalEnemyStateDead dead;
    static NormalEnemyStateAttack attack;
    static NormalEnemyStateCharm charm;
    static NormalEnemyStateSeek seek;
    static NormalEnemyStateWanderToTarget wander;
    static NormalEnemyStateIdle idle;
    static const NormalEnemyFsm::StateTable table{{typeid(NormalEnemyStateDead), &dead},
                                                  {typeid(NormalEnemyStateAttack), &attack},
                                                  {typeid(NormalEnemyStateCharm), &charm},
                                                  {typeid(NormalEnemyStateSeek), &seek},
                                                  {typeid(NormalEnemyStateWanderToTarget), &wander},
                                                  {typeid(NormalEnemyStateIdle), &idle}};
    return table;
}

void NormalEnemyStateBase::OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
    const int next = fsm.Owner().CheckStateCondition();
    // Staying in the same state is not a change, so OnEnter does not run again and restart the
    // clip. Numbers outside 1 to 6 are ignored and leave the machine where it is.
    if (next == static_cast<int>(CurrentState()) || next < 1 || next > 6) return;
    fsm.ChangeState(MachineStateClass(fsm.Owner(), static_cast<EnemyState>(next)));
}

void NormalEnemyStateIdle::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemy& owner = fsm.Owner();
    if (owner.IsAliveAndActive())
        owner.PlayAnimation(fmt::format("{0}_Idle_{1}", owner.m_Prefix, owner.GetIdleType()), 0.2f);
}

void NormalEnemyStateMoving::Enter(NormalEnemyFsm& fsm, const char* clip, int clipNumber, float playSpeed) {
    NormalEnemy& owner = fsm.Owner();
    if (!owner.IsAliveAndActive()) return;
    owner.PlayAnimation(fmt::format("{0}_{1}_{2}", owner.m_Prefix, clip, clipNumber), 0.22f);
    owner.SetPlaySpeed(playSpeed);
    // Counting from 0 makes each entry wait out a full steering interval before its first turn.
    SeekCount(owner) = 0;
}

void NormalEnemyStateMoving::Steer(NormalEnemyFsm& fsm, float elapse, float realElapse, bool run) {
    NormalEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    if (!AliveAndActive(fsm)) return;
    NormalEnemy& owner = fsm.Owner();
    int& seekCount = SeekCount(owner);
    ++seekCount;
    if (!AIUtility::IsEnemyCanSeek(seekCount, owner.GetEnemyType())) return;
    // The count restarts before the facing test, so a zombie that is still turning waits another
    // whole interval for its next try. The agent gets its speed only once the turn is finished.
    seekCount = 0;
    if (!owner.UpdateAgentRotate()) return;
    const auto& data = owner.GetEnemyData();
    owner.UpdateAgent(data ? (run ? data->RunSpeed() : data->MoveSpeed()) : 0.f, 1.f);
}

void NormalEnemyStateMoving::OnLeave(NormalEnemyFsm& fsm, bool isShutdown) {
    (void)isShutdown;
    // Idle sets no play speed of its own, so without this reset its clip would run at the walk or
    // run multiple.
    fsm.Owner().SetPlaySpeed(1.f);
}

void NormalEnemyStateWanderToTarget::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemy& owner = fsm.Owner();
    const float multiple = owner.GetEnemyData() ? owner.GetEnemyData()->MoveSpeedMultiple() : 1.f;
    // The clip number 0 is only a filler: Enter returns before using it when the owner is not
    // alive and active.
    Enter(fsm, "Walk", owner.IsAliveAndActive() ? owner.GetWalkAniType() : 0, multiple);
}

void NormalEnemyStateWanderToTarget::OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) {
    Steer(fsm, elapse, realElapse, false);
}

void NormalEnemyStateSeek::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemy& owner = fsm.Owner();
    const float multiple =
        owner.GetEnemyData() ? owner.GetEnemyData()->Attributes().FinalAttr().RunSpeedMultiple() : 1.f;
    Enter(fsm, "Run", owner.IsAliveAndActive() ? owner.GetRunAniType() : 0, multiple);
}

void NormalEnemyStateSeek::OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) {
    Steer(fsm, elapse, realElapse, true);
}

void NormalEnemyStateCharm::OnEnter(NormalEnemyFsm& fsm) {
    fsm.Owner().PlayAnimation(Prefix + "_Run_2", 0.2f);
}

std::string NormalEnemyStateAttack::Clip(NormalEnemy& owner) {
    return fmt::format("{0}_Atk_{1}", owner.m_Prefix, owner.GetAttackAniType());
}

void NormalEnemyStateAttack::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemy& owner = fsm.Owner();
    if (!owner.IsAliveAndActive()) return;
    NormalEnemyStateValues& values = owner.StateValues();
    owner.UpdateAgent(0.f, 2.f);
    owner.PlayAnimation(Clip(owner), 0.2f);
    const float attackSpeed = owner.GetEnemyData() ? owner.GetEnemyData()->AttackSpeed() : 0.f;
    const float length = owner.AssignAnimationTime("ZB001_Atk_" + std::to_string(owner.GetAttackAniType()));
    // The factor stretches the clip over the attack interval: a 1.5 s clip with an AttackSpeed of
    // 2 plays at 0.75. An interval of 0 gives 0 instead of a division by zero.
    values.attackAniSpeed = CustomExtension::GetRound(attackSpeed > 0.f ? length / attackSpeed : 0.f, 2);
    owner.SetPlaySpeed(values.attackAniSpeed);
    const float t = owner.CurAnimationTime();
    // A cycle is nine tenths of the stretched clip. If t is 1.5 and the factor 0.75, it lasts 1.5
    // * 0.9 / 0.75 = 1.8 s and the strike falls at 0.9 s.
    values.attackAllAnimTime = values.attackAniSpeed > 0.f ? t * 0.9f / values.attackAniSpeed : 0.f;
    values.attackAniAttackTime = values.attackAllAnimTime * 0.5f;
    owner.AgentRotateToTarget();
}

void NormalEnemyStateAttack::OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) {
    NormalEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    if (!AliveAndActive(fsm)) return;
    NormalEnemy& owner = fsm.Owner();
    NormalEnemyStateValues& values = owner.StateValues();
    values.attackTimeCount += elapse;
    // The end of a cycle arms the next strike, and the flag limits it to one per cycle. With a
    // cycle of 1.8 s and fresh values, the flag is still false at 0.9 s, so the first strike comes
    // at about 2.7 s.
    if (values.attackTimeCount >= values.attackAllAnimTime) {
        values.attackTimeCount = 0.f;
        values.attackCanAttack = true;
        owner.PlayAnimation(Clip(owner), 0.2f);
        owner.AgentRotateToTarget();
    }
    if (values.attackTimeCount >= values.attackAniAttackTime && values.attackCanAttack) {
        values.attackCanAttack = false;
        owner.Attack();
    }
}

void NormalEnemyStateAttack::OnLeave(NormalEnemyFsm& fsm, bool isShutdown) {
    (void)isShutdown;
    if (fsm.Owner().IsAliveAndActive()) fsm.Owner().SetPlaySpeed(1.f);
}

void NormalEnemyStateDead::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemy& owner = fsm.Owner();
    owner.PlayAnimation(fmt::format("{0}_Die_{1}", owner.m_Prefix, owner.GetDeathAniType()), 0.2f);
    // The length has to be read after PlayAnimation, since it is that of the clip now playing. The
    // sunk flag is cleared because the values outlive a spawn, and a reused zombie would otherwise
    // never sink.
    owner.StateValues().deadAllAnimTime = owner.CurAnimationTime();
    owner.StateValues().deadSunk = false;
}

void NormalEnemyStateDead::OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) {
    NormalEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    // The owner is dead here, so the test asks whether this state is still the current one and not
    // whether the owner is alive.
    if (!Current(fsm)) return;
    NormalEnemy& owner = fsm.Owner();
    NormalEnemyStateValues& values = owner.StateValues();
    if (values.deadSunk) return;
    if (values.deadAllAnimTime > 0.f) values.deadAllAnimTime -= realElapse;
    // A model without the clip (length 0) sinks at once rather than lying there for good.
    if (values.deadAllAnimTime <= 0.f) {
        // Setting the flag makes later updates return early, so DeathEffect runs once per death.
        values.deadSunk = true;
        owner.DeathEffect();
    }
}

} // namespace game
