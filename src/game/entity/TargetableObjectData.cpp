/*
 * Reads the attributes out as plain numbers and passes HP and shield changes on to m_Attributes,
 * which holds the values. Each read-out is taken anew on its call, so nothing is cached here.
 * BindVitals and UnbindVitals tie one outside FighterVitals to both the active flag and the
 * attributes, and those two links are set and cleared together.
 */
#include "game/entity/TargetableObjectData.h"

#include "engine/core/Num.h"

namespace game {

using engine::Num;

int TargetableObjectData::Hp() const {
    return Num::TruncToInt(m_Attributes.GetHP());
}
int TargetableObjectData::MaxHp() const {
    return Num::TruncToInt(m_Attributes.GetMaxHP());
}
float TargetableObjectData::HpRatio() const {
    // Both values are truncated before the division, so 0.6 HP counts as 0 and gives 0, while 50.9
    // of 200 gives 50 / 200 = 0.25.
    const int hp = Hp();
    const int maxHp = MaxHp();
    if (hp < 1 || maxHp < 1) return 0.f;
    return static_cast<float>(hp) / static_cast<float>(maxHp);
}
int TargetableObjectData::Attack() const {
    return Num::TruncToInt(m_Attributes.GetAttack());
}
float TargetableObjectData::AttackSpeed() const {
    return m_Attributes.GetAttackSpeed();
}
float TargetableObjectData::BaseAttackSpeed() const {
    return m_Attributes.GetBaseAttackSpeed();
}
float TargetableObjectData::MoveSpeed() const {
    return m_Attributes.BaseAttr().MoveSpeed();
}
float TargetableObjectData::MoveSpeedMultiple() const {
    return m_Attributes.FinalAttr().MoveSpeedMultiple();
}
float TargetableObjectData::AddDamageMultiple() const {
    return m_Attributes.FinalAttr().AddDamageMultiple();
}
int TargetableObjectData::Defense() const {
    return Num::TruncToInt(m_Attributes.GetDefense());
}
int TargetableObjectData::Shield() const {
    return Num::TruncToInt(m_Attributes.GetShield());
}
void TargetableObjectData::SetShield(int value) {
    m_Attributes.SetShield(static_cast<float>(value));
}
float TargetableObjectData::CritRate() const {
    return m_Attributes.GetCritRate();
}
float TargetableObjectData::CritBoost() const {
    return m_Attributes.GetCritBoost();
}
int TargetableObjectData::CritResist() const {
    return Num::TruncToInt(m_Attributes.GetCritResist());
}

// With 90 of 100 HP, a heal of 20 does not fit, so 100 - 90 = 10 is added.
void TargetableObjectData::AddHP(int value) {
    const int hp = Hp();
    const int maxHp = MaxHp();
    // Widened, so a huge heal cannot wrap past the maximum.
    if (static_cast<long long>(hp) + value <= maxHp)
        m_Attributes.AddHP(value);
    else
        m_Attributes.AddHP(maxHp - hp);
}
void TargetableObjectData::ConsumeHP(int value) {
    m_Attributes.ConsumeHP(value);
}
void TargetableObjectData::ConsumeHP(float value) {
    m_Attributes.ConsumeHP(value);
}
void TargetableObjectData::AddShield(int value) {
    m_Attributes.AddShield(value);
}
void TargetableObjectData::ConsumeShield(int value) {
    m_Attributes.ConsumeShield(value);
}
void TargetableObjectData::EmtyHP() {
    m_Attributes.ConsumeHP(MaxHp());
}
void TargetableObjectData::FullHP() {
    m_Attributes.AddHP(MaxHp());
}

void TargetableObjectData::BindVitals(FighterVitals& copy) {
    // Read before Set replaces it, or the earlier copy could no longer be told. Binding the same
    // copy again skips that step.
    FighterVitals* before = IsActive.Link().Copy();
    if (before != nullptr && before != &copy) before->bound = false;
    IsActive.Link().Set(&copy);
    m_Attributes.LinkVitals(&copy);
    copy.active = IsActive;
    copy.bound = true;
}

void TargetableObjectData::UnbindVitals(FighterVitals& copy) {
    // A copy that has already been replaced must not cut the newer binding.
    if (IsActive.Link().Copy() != &copy) return;
    IsActive.Link().Set(nullptr);
    m_Attributes.LinkVitals(nullptr);
    copy.bound = false;
}

} // namespace game
