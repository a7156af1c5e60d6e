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

void NormalEnemyStateIdle::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemyStateBase::OnEnter(fsm);
    if (AliveAndActive())
        Owner->PlayAnimation(fmt::format("{0}_Idle_{1}", Owner->m_Prefix, Owner->GetIdleType()), 0.2f);
}

void NormalEnemyStateMoving::Enter(NormalEnemyFsm& fsm, const char* clip, int clipNumber, float playSpeed) {
    NormalEnemyStateBase::OnEnter(fsm);
    if (!AliveAndActive()) return;
    Owner->PlayAnimation(fmt::format("{0}_{1}_{2}", Owner->m_Prefix, clip, clipNumber), 0.22f);
    Owner->SetPlaySpeed(playSpeed);
    m_SeekCount = 0;
}

void NormalEnemyStateMoving::Steer(NormalEnemyFsm& fsm, float elapse, float realElapse, bool run) {
    NormalEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    if (!AliveAndActive()) return;
    ++m_SeekCount;
    if (!AIUtility::IsEnemyCanSeek(m_SeekCount, Owner->GetEnemyType())) return;
    m_SeekCount = 0;
    if (!Owner->UpdateAgentRotate()) return;
    const auto& data = Owner->GetEnemyData();
    Owner->UpdateAgent(data ? (run ? data->RunSpeed() : data->MoveSpeed()) : 0.f, 1.f);
}

void NormalEnemyStateMoving::OnLeave(NormalEnemyFsm& fsm, bool isShutdown) {
    if (Owner != nullptr) Owner->SetPlaySpeed(1.f);
    NormalEnemyStateBase::OnLeave(fsm, isShutdown);
}

void NormalEnemyStateWanderToTarget::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemy& owner = fsm.Owner();
    const float multiple = owner.GetEnemyData() ? owner.GetEnemyData()->MoveSpeedMultiple() : 1.f;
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
    NormalEnemyStateBase::OnEnter(fsm);
    Owner->PlayAnimation(Prefix + "_Run_2", 0.2f);
}

std::string NormalEnemyStateAttack::Clip() const {
    return fmt::format("{0}_Atk_{1}", Owner->m_Prefix, Owner->GetAttackAniType());
}

void NormalEnemyStateAttack::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemyStateBase::OnEnter(fsm);
    if (!AliveAndActive()) return;
    Owner->UpdateAgent(0.f, 2.f);
    Owner->PlayAnimation(Clip(), 0.2f);
    const float attackSpeed = Owner->GetEnemyData() ? Owner->GetEnemyData()->AttackSpeed() : 0.f;
    const float length = Owner->AssignAnimationTime("ZB001_Atk_" + std::to_string(Owner->GetAttackAniType()));
    AniSpeed = CustomExtension::GetRound(attackSpeed > 0.f ? length / attackSpeed : 0.f, 2);
    Owner->SetPlaySpeed(AniSpeed);
    const float t = Owner->CurAnimationTime();
    AllAnimTime = AniSpeed > 0.f ? t * 0.9f / AniSpeed : 0.f;
    AniAttackTime = AllAnimTime * 0.5f;
    Owner->AgentRotateToTarget();
}

void NormalEnemyStateAttack::OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) {
    NormalEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    if (!AliveAndActive()) return;
    m_TimeCount += elapse;
    if (m_TimeCount >= AllAnimTime) {
        m_TimeCount = 0.f;
        IsCanAttack = true;
        Owner->PlayAnimation(Clip(), 0.2f);
        Owner->AgentRotateToTarget();
    }
    if (m_TimeCount >= AniAttackTime && IsCanAttack) {
        IsCanAttack = false;
        Owner->Attack();
    }
}

void NormalEnemyStateAttack::OnLeave(NormalEnemyFsm& fsm, bool isShutdown) {
    if (AliveAndActive()) Owner->SetPlaySpeed(1.f);
    NormalEnemyStateBase::OnLeave(fsm, isShutdown);
}

void NormalEnemyStateDead::OnEnter(NormalEnemyFsm& fsm) {
    NormalEnemyStateBase::OnEnter(fsm);
    if (Owner == nullptr) return;
    Owner->PlayAnimation(fmt::format("{0}_Die_{1}", Owner->m_Prefix, Owner->GetDeathAniType()), 0.2f);
    AllAnimTime = Owner->CurAnimationTime();
    m_Sunk = false;
}

void NormalEnemyStateDead::OnUpdate(NormalEnemyFsm& fsm, float elapse, float realElapse) {
    NormalEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    if (Owner == nullptr || m_Sunk) return;
    if (AllAnimTime > 0.f) AllAnimTime -= realElapse;
    // A model without the clip (length 0) sinks at once rather than lying there for good.
    if (AllAnimTime <= 0.f) {
        m_Sunk = true;
        Owner->DeathEffect();
    }
}

} // namespace game
