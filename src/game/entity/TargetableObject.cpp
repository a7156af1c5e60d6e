/*
 * Carries a targetable object through show, update and hide: a show binds its data object, an
 * update steps buffs and then, while active, skills, shields and invincibility, and a hide clears
 * shields and control flags. HP is read and changed through the data object. The buff, skill and
 * shield managers are created on demand, so code that only reads or removes checks the pointer,
 * while code that adds goes through the getter. Buffs act back on the object through OnAddBuff and
 * OnRemoveBuff, which MapBuff turns into calls of virtual state methods that subclasses can
 * override.
 */
#include "game/entity/TargetableObject.h"

#include "engine/GameObject.h"
#include "engine/core/Num.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/ShieldManager.h"
#include "game/entity/SkillManager.h"

namespace game {

// Defined here with the destructor because the unique_ptr members need the complete manager types,
// which the header only forward-declares.
TargetableObject::TargetableObject() = default;
TargetableObject::~TargetableObject() {
    // The data object is shared and may outlive this one, while m_Vitals is a member and goes with
    // it, so the binding has to end first.
    if (m_Data) m_Data->UnbindVitals(m_Vitals);
}

// ---------------------------------------------------------------- read-outs

bool TargetableObject::IsDeadByData() const {
    return !m_Data || m_Data->Hp() < 1;
}
void TargetableObject::PrefetchHealth() const {
    if (!m_Vitals.bound && m_Data) m_Data->Attributes().PrefetchHp();
}
bool TargetableObject::IsActiveByData() const {
    return m_Data && m_Data->IsActive;
}
BattleBuffManager* TargetableObject::GetBattleBuffManager() const {
    // The getter is const but the manager needs a changeable owner, hence the cast. m_HasManagers
    // holds creation back until a show has brought data.
    if (!m_BattleBuffManager && m_HasManagers)
        m_BattleBuffManager = std::make_unique<BattleBuffManager>(const_cast<TargetableObject&>(*this));
    return m_BattleBuffManager.get();
}
game::SkillManager* TargetableObject::GetSkillManager() const {
    if (!m_SkillManager && m_HasManagers)
        m_SkillManager = std::make_unique<game::SkillManager>(const_cast<TargetableObject&>(*this));
    return m_SkillManager.get();
}
game::ShieldManager* TargetableObject::GetShieldManager() const {
    if (!m_ShieldManager && m_HasManagers) m_ShieldManager = std::make_unique<game::ShieldManager>();
    return m_ShieldManager.get();
}
int TargetableObject::CurHp() const {
    return m_Data ? m_Data->Hp() : 0;
}
int TargetableObject::MaxHp() const {
    return m_Data ? m_Data->MaxHp() : 0;
}
float TargetableObject::HpRatio() const {
    return m_Data ? m_Data->HpRatio() : 0.f;
}
float TargetableObject::Shield() {
    // Reads the pointer instead of calling GetShieldManager, so asking for the sum does not create
    // an empty manager.
    const int sum = m_ShieldManager ? m_ShieldManager->GetShield() : 0;
    if (m_Data) m_Data->SetShield(sum);
    return static_cast<float>(sum);
}
float TargetableObject::ShapeFactor() const {
    return m_Data ? m_Data->ShapeFactor : 0.f;
}
game::Attributes* TargetableObject::Attributes() const {
    return m_Data ? &m_Data->Attributes() : nullptr;
}

// ---------------------------------------------------------------- operations

void TargetableObject::SetInvincible(float seconds) {
    // Only the timer changes here; m_IsInvincible follows at the next UpdateInvincible, and until
    // then damage is still let through.
    invincible += seconds;
}

void TargetableObject::UpdateInvincible(float elapse) {
    if (invincible > 0.f)
        invincible -= elapse;
    else
        invincible = 0.f;
    // Worked out after the timer step, so protection ends in the very call that uses up the time:
    // 0.1 left and a step of 0.3 gives -0.2 and a false flag, and the next call sets the timer
    // back to 0. The looping flag keeps protection up without a timer.
    m_IsInvincible = IsLoopInvincible || invincible > 0.f;
}

void TargetableObject::AddBuffList(const std::shared_ptr<BuffDataList>& list) {
    if (!list || list->empty()) return;
    // Each request goes through the virtual AddBuff and is judged alone, so one may be refused and
    // the next still land. Null entries are skipped.
    for (const std::shared_ptr<BuffData>& buff : *list)
        if (buff) AddBuff(buff->Caster.Get(), buff->BuffId, buff->BuffTimeAdd);
}

bool TargetableObject::IsHaveBuff(BuffType type) const {
    return m_BattleBuffManager && m_BattleBuffManager->HasBuff(type);
}

void TargetableObject::ResetStates() {
    // The virtual setters let a subclass undo what it attached to these states. IsCanAttack,
    // IsInAir and IsBeStopTime are written directly, so overrides of AttackState and StopTime do
    // not run here.
    UltimateSkillState(true);
    IsCanAttack = true;
    SetMissControl(false);
    FrozenReduceSpeed(false);
    IsInAir = false;
    IsBeStopTime = false;
}

// ---------------------------------------------------------------- virtual operations

void TargetableObject::MapBuff(BuffType buffType, BuffEffectEnum buffEffectType, bool present) {
    // Both switches run for one buff: its type and its effect are independent, so a single buff
    // may change a state through each.
    switch (buffType) {
    case BuffType::禁止攻击:
        // Inverted because AttackState and UltimateSkillState take whether the action is allowed:
        // adding the ban passes false, removing it passes true.
        AttackState(!present);
        break;
    case BuffType::禁止终极技能:
        UltimateSkillState(!present);
        break;
    case BuffType::无敌:
        // Sets the looping flag alone; m_IsInvincible picks it up at the next UpdateInvincible.
        IsLoopInvincible = present;
        break;
    case BuffType::免控:
        SetMissControl(present);
        break;
    case BuffType::时间停止:
        StopTime(present);
        break;
    case BuffType::血量上限:
        AddMaxHp(present);
        break;
    default:
        break;
    }
    switch (buffEffectType) {
    case BuffEffectEnum::冰冻:
        Frozen(present);
        break;
    case BuffEffectEnum::冰冻减速:
        FrozenReduceSpeed(present);
        break;
    case BuffEffectEnum::眩晕:
        Dizziness(present);
        break;
    case BuffEffectEnum::生化标记:
        SymbolTarget(present);
        break;
    case BuffEffectEnum::麻痹:
        Paralysis(present);
        break;
    default:
        break;
    }
}

void TargetableObject::OnAddBuff(BuffType buffType, BuffEffectEnum buffEffectType) {
    MapBuff(buffType, buffEffectType, true);
}

void TargetableObject::OnRemoveBuff(BuffType buffType, BuffEffectEnum buffEffectType) {
    MapBuff(buffType, buffEffectType, false);
}

void TargetableObject::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !m_Data) return;
    // Rewrites the caller's record and takes no HP. Damage 10 at a multiple of 1.25 is 12.5 and
    // becomes 13; passing the same record twice would scale it twice.
    const float scaled = static_cast<float>(damageInfo->Damage) * m_Data->AddDamageMultiple();
    damageInfo->Damage = engine::Num::CeilToInt(scaled);
}

void TargetableObject::AddHP(float value) {
    // The fraction is dropped, so 7.9 heals 7 and 0.9 heals nothing. The virtual int form does the
    // work, so an override of it covers both.
    AddHP(engine::Num::TruncToInt(value));
}

void TargetableObject::AddHP(int value) {
    if (m_Data) m_Data->AddHP(value);
}

void TargetableObject::ConsumeHP(float value) {
    if (m_IsInvincible) return;
    ConsumeHP(engine::Num::TruncToInt(value));
}

void TargetableObject::ConsumeHP(int value) {
    if (m_IsInvincible || !m_Data) return;
    m_Data->ConsumeHP(value);
}

void TargetableObject::AddBuff(TargetableObject* caster, int buffId, float addTime) {
    if (!m_HasManagers) return;
    // Death is judged first, so the caster's rule below applies to living targets only. The buff's
    // type is looked up only where one of the two rules needs it.
    if (!m_Data || m_Data->Hp() < 1) {
        const BuffType type = BattleBuffManager::GetBuffType(buffId);
        if (type != BuffType::冰冻 && type != BuffType::时间停止) return;
    } else if (caster != nullptr && caster->IsHaveBuff(BuffType::光耀新星效果)) {
        const BuffType type = BattleBuffManager::GetBuffType(buffId);
        if (type == BuffType::燃烧 || type == BuffType::中毒) return;
    }
    // The getter cannot give null here, since m_HasManagers was tested at the top.
    GetBattleBuffManager()->AddBuff(caster, buffId, addTime);
}

void TargetableObject::RemoveBuff(int buffId) {
    if (m_BattleBuffManager) m_BattleBuffManager->RemoveBuff(buffId);
}

void TargetableObject::AddShield(const std::shared_ptr<ShieldData>& shield) {
    // A null shield is turned away before the getter is called, so it does not create a manager.
    // The getter itself gives null before the first show with data.
    ShieldManager* shields = shield ? GetShieldManager() : nullptr;
    if (!shields) return;
    // Stamped before the hand-over, because the manager shows the shield's effect while adding it
    // and that effect hangs on the owner.
    shield->owner = fw::EntityHandle<TargetableObject>(this);
    shields->AddShield(shield);
}

int TargetableObject::ConsumeShield(int damage) {
    // Without a manager there is no shield, so the whole damage passes on to HP.
    return m_ShieldManager ? m_ShieldManager->ConsumeShield(damage) : damage;
}

// ---------------------------------------------------------------- framework hooks

void TargetableObject::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    // The same object can be shown again with other data. The old data object must let go of
    // m_Vitals before m_Data is replaced, or it could go on writing into the copy that now belongs
    // to the new one.
    if (m_Data) m_Data->UnbindVitals(m_Vitals);
    m_Data = EntityDataAs<TargetableObjectData>(userData);
    if (m_Data) m_Data->BindVitals(m_Vitals);
    IsCanMove = true;
    m_IsInvincible = false;
    if (!m_Data) {
        fw::Log::Error("Targetable object data is invalid.");
        return;
    }
    // Drops the buffs, shields and skills of the last show; the getters build new managers when
    // first asked, so skills have to be registered again after each show.
    m_BattleBuffManager.reset();
    m_ShieldManager.reset();
    m_SkillManager.reset();
    m_HasManagers = true;
}

void TargetableObject::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_Data) return;
    // Buffs step before the active test, so they run down on an inactive object too. Going first
    // also lets a time stop that starts or ends here count for the skill update of the same frame.
    if (m_BattleBuffManager) m_BattleBuffManager->Update(elapse, realElapse);
    if (!IsActive()) return;
    if (m_SkillManager) m_SkillManager->Update(elapse, realElapse);
    if (m_ShieldManager) m_ShieldManager->Update(elapse, realElapse);
    UpdateInvincible(elapse);
}

void TargetableObject::OnHide(bool isShutdown, const std::any& userData) {
    SceneEntity::OnHide(isShutdown, userData);
    // Only the shields are emptied at hide; the buff and skill managers stay until the next show
    // with data replaces them.
    if (m_ShieldManager) m_ShieldManager->Clear();
    ResetStates();
}

bool TargetableObject::CanTakeZoneDamage() const {
    return Constant::Layer::IsInLayerMask(GetGameObject().Layer(), Constant::Layer::MonsterLayerMask()) &&
           !IsDead() && IsActive();
}

} // namespace game
