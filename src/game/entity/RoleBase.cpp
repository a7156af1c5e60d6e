#include "game/entity/RoleBase.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "game/enemy/skills/SkillManager.h"

namespace game {

int RoleBase::RoleId() const {
    return m_RoleData ? m_RoleData->TypeId : 0;
}

engine::GameObject& RoleBase::GetRoleAngleGameObj() const {
    engine::Transform& transform = CachedTransform();
    return transform.ChildCount() > 0 ? transform.Child(0)->GetGameObject() : GetGameObject();
}

void RoleBase::ReduceHP(const std::shared_ptr<DamageInfo>& damageInfo) {
    DoHit(damageInfo);
}

void RoleBase::OnShow(const std::any& userData) {
    TargetableObject::OnShow(userData);
    m_RoleData = EntityDataAs<game::RoleData>(userData);
}

void RoleBase::OnPhysicsStep() {
    if (Available()) OnFixedUpdate(engine::Time::FixedDeltaTime());
}

void RoleBase::StopMove() {
    m_IsMoving = false;
    OnMoveStateChange();
}

void RoleBase::AddMaxHpPercent(float percent) {
    game::Attributes* attributes = Attributes();
    if (attributes == nullptr) return;
    attributes->TalentAttr().AddAttr(AttributeTypeEnum::MAX_HP_MULTIPLE, percent);
    attributes->CalculateFinalAttrData();
    AddHP(attributes->BaseAttr().MaxHP() * attributes->TalentAttr().MaxHpMultiple());
}

void RoleBase::AddRoleDefPercent(float percent) {
    if (game::Attributes* attributes = Attributes()) {
        attributes->TalentAttr().AddAttr(AttributeTypeEnum::DEFENSE_MULTIPLE, percent);
        attributes->CalculateFinalAttrData();
    }
}

void RoleBase::AddRoleCritRate(float percent) {
    if (game::Attributes* attributes = Attributes()) {
        attributes->TalentAttr().AddAttr(AttributeTypeEnum::CRIT_RATE, percent);
        attributes->CalculateFinalAttrData();
    }
}

void RoleBase::PermanentReduceRoleSkillCd(float percent) {
    if (game::SkillManager* skills = GetSkillManager()) skills->PermanentReduceRoleSkillCd(percent);
}

void RoleBase::AddHPPercent(float percent) {
    AddHP(engine::Num::TruncToInt(static_cast<float>(MaxHp()) * percent));
}

void RoleBase::DoHit(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !IsCanHurt) return;
    if (IsInvincible()) return;
    if (!GetGameObject().ActiveInTree()) return;
    damageInfo->Damage = std::max(1, damageInfo->Damage);
    ConsumeHP(damageInfo->Damage);
}

} // namespace game
