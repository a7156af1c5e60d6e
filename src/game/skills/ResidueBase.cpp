/*
 * Places lasting area effects in the battle and lets them act on what is within their range.
 * EnemyResidueWorld fills a ResidueBaseData from a table row plus the caller's values and passes
 * it on to be shown; OnShow picks it up. OnUpdate then applies buffs at an interval and hides the
 * entity once its time is over, while two derived classes add one delayed blast from a coroutine.
 * Hiding must stop what the show started: the sound and a blast still waiting.
 */
#include "game/skills/ResidueBase.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/TargetableObject.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

// Type id 0 skips the table and keeps the field defaults. Row values are copied, so a caller can
// change them for one residue, as ShowResidue does with DurationTime.
ResidueBaseData::ResidueBaseData(int typeId) : SceneEntityData(typeId) {
    if (typeId == 0) return;
    const DRResidue& row = DataTableUtility::GetDRResidue(typeId);
    DurationTime = row.DurationTime();
    DamageRange = row.DamageRange();
    DamageRate = row.DamageRate();
    BuffList = row.BuffList();
    AssetName = row.AssetName();
    Name = row.AssetName();
    SoundId = row.SoundId();
}

void ResidueBase::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_ResidueData = EntityDataAs<ResidueBaseData>(userData);
    SetName("Residue" + std::to_string(Id()));
    m_IntervalTimer = 0.f;
    m_LifeTimer = 0.f;
    m_SoundEntityId = 0;
    if (!m_ResidueData) return;
    if (m_ResidueData->SoundId > 0) {
        if (fw::SoundComponent* sound = GameEntry::Sound()) {
            // A sound that throws costs only a warning: the id stays 0, which OnHide reads as
            // nothing to stop, and the residue still gets attached to its parent.
            try {
                m_SoundEntityId = SoundExtension::PlayGameSound(*sound, m_ResidueData->SoundId);
            } catch (const std::exception& e) {
                fw::Log::Warning("残留物{0}的音效{1}无法播放：{2}", m_ResidueData->TypeId,
                                 m_ResidueData->SoundId, e.what());
            }
        }
    }
    if (GameEntity* parent = m_ResidueData->ParentEntity.Get()) {
        EntityExtension::AttachEntity(*this, *parent, m_ResidueData->ParentTransform.Get());
        // The local pose is relative to the parent, so it is written after attaching.
        if (m_ResidueData->IsResetPositionAndRotation) {
            CachedTransform().SetLocalPosition(m_ResidueData->ResetPosition);
            CachedTransform().SetLocalRotation(m_ResidueData->ResetRotation);
        }
    }
}

void ResidueBase::OnHide(bool isShutdown, const std::any& userData) {
    if (m_SoundEntityId != 0) {
        if (fw::SoundComponent* sound = GameEntry::Sound()) sound->StopSound(m_SoundEntityId);
        m_SoundEntityId = 0;
    }
    SceneEntity::OnHide(isShutdown, userData);
}

void ResidueBase::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    // A duration of zero or less turns off both the buffs and the timed hiding, so such a residue
    // stays until something else hides it.
    if (!m_ResidueData || m_ResidueData->DurationTime <= 0.f) return;
    m_IntervalTimer += elapse;
    // DamageRate is a period, not a frequency. The timer restarts from 0 and drops the excess:
    // with a rate of 0.5 and updates of 0.2, the buffs come at 0.6, then at 1.2, and one update
    // applies them at most once.
    if (m_IntervalTimer >= m_ResidueData->DamageRate) {
        m_IntervalTimer = 0.f;
        AddBuff();
    }
    m_LifeTimer += elapse;
    if (m_LifeTimer > m_ResidueData->DurationTime) HideSelf();
}

void ResidueBase::AddBuff() {
    engine::Physics* physics = engine::Physics::Current();
    if (physics == nullptr || !m_ResidueData) return;
    // The buffer is shared through PhysicsUtility, so only the first count entries belong to this
    // query, and a call inside the loop that reused it would change the colliders still to come.
    auto& buffer = PhysicsUtility::colsResult1;
    const int count = physics->OverlapSphere(CachedTransform().Position(), m_ResidueData->DamageRange, buffer,
                                             static_cast<uint32_t>(m_ResidueData->TargetLayer));
    TargetableObject* caster = m_ResidueData->AttackObject.Get();
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = buffer[static_cast<size_t>(i)];
        if (collider == nullptr) continue;
        auto* target = collider->GetGameObject().GetComponent<TargetableObject>();
        if (target == nullptr || !target->IsActive() || target->IsDead()) continue;
        for (int buffId : m_ResidueData->BuffList)
            if (buffId != 0) target->AddBuff(caster, buffId, 0.f);
    }
}

void Role1011SuperBombResidue::OnShow(const std::any& userData) {
    ResidueBase::OnShow(userData);
    if (!m_ResidueData) return;
    m_Blast = StartRoutine(Blast());
    // The scale follows the damage radius, with 4 as the neutral size: a range of 6 multiplies the
    // current scale by 1.5.
    CachedTransform().SetLocalScale(CachedTransform().LocalScale() * (m_ResidueData->DamageRange * 0.25f));
}

void Role1011SuperBombResidue::OnHide(bool isShutdown, const std::any& userData) {
    if (m_Blast) StopRoutine(m_Blast);
    m_Blast = {};
    ResidueBase::OnHide(isShutdown, userData);
}

engine::Routine Role1011SuperBombResidue::Blast() {
    co_await engine::WaitSeconds{BlastDelay};
    // Cleared once the wait is over, so a hide triggered by the damage below does not try to stop
    // the routine that is running.
    m_Blast = {};
    auto damage = std::make_shared<DamageInfo>(m_ResidueData->AttackObject.Get());
    damage->Damage = m_ResidueData->OtherDamageValue;
    // An angle of 360 makes the area a full circle. An empty type list is passed as null;
    // otherwise the pointer leads into m_ResidueData, which must stay alive during the call.
    SkillUtility::UmbrellaDamage(
        CachedTransform(), CachedTransform().Position(), m_ResidueData->DamageRange, 360.f,
        m_ResidueData->TargetLayer, damage,
        m_ResidueData->ApplyDamageObjectTypes.empty() ? nullptr : &m_ResidueData->ApplyDamageObjectTypes, 0);
}

void Boss_41010_Skill_3_Residue::OnShow(const std::any& userData) {
    ResidueBase::OnShow(userData);
    m_Particles = GetGameObject().FindAllInChildren<engine::ParticleSystem>(true);
    // The object's own system goes to the front if the search did not return it, because the first
    // entry is the one played below.
    if (auto* own = GetGameObject().GetComponent<engine::ParticleSystem>();
        own != nullptr && std::find(m_Particles.begin(), m_Particles.end(), own) == m_Particles.end())
        m_Particles.insert(m_Particles.begin(), own);
    const float duration = m_ResidueData ? m_ResidueData->DurationTime : 0.f;
    // At most the first three systems are stretched to the residue's duration, before Play so that
    // this run already uses it.
    for (size_t i = 0; i < m_Particles.size() && i < 3; ++i) {
        m_Particles[i]->SetDuration(duration);
        m_Particles[i]->SetStartLifetime(duration);
    }
    if (!m_Particles.empty()) m_Particles.front()->Play();
    // A coroutine left from an earlier show is stopped first, so one show cannot end in two
    // blasts. Without data none is started, since Blast reads m_ResidueData unchecked.
    if (m_Coroutine) StopRoutine(m_Coroutine);
    m_Coroutine = {};
    if (m_ResidueData) m_Coroutine = StartRoutine(Blast());
}

void Boss_41010_Skill_3_Residue::OnHide(bool isShutdown, const std::any& userData) {
    if (m_Coroutine) StopRoutine(m_Coroutine);
    m_Coroutine = {};
    ResidueBase::OnHide(isShutdown, userData);
}

engine::Routine Boss_41010_Skill_3_Residue::Blast() {
    co_await engine::WaitSeconds{BlastDelay};
    m_Coroutine = {};
    auto damage = std::make_shared<DamageInfo>(m_ResidueData->AttackObject.Get());
    damage->Damage = m_ResidueData->OtherDamageValue;
    SkillUtility::UmbrellaDamage(
        CachedTransform(), CachedTransform().Position(), m_ResidueData->DamageRange, 360.f,
        m_ResidueData->TargetLayer, damage,
        m_ResidueData->ApplyDamageObjectTypes.empty() ? nullptr : &m_ResidueData->ApplyDamageObjectTypes, 0);
}

// The local static is built on the first call and lives until the program ends; later calls add
// nothing.
void EnemyResidueWorld::Install() {
    static EnemyResidueWorld world;
}

float EnemyResidueWorld::ShowResidue(int residueId, const engine::Vector3& position, float scale,
                                     TargetableObject* attacker, int targetLayer, float durationTime) {
    auto residue = std::make_shared<ResidueBaseData>(residueId);
    residue->Position = position;
    residue->Scale = engine::Vector3{scale, scale, scale};
    residue->AttackObject = fw::EntityHandle<TargetableObject>(attacker);
    if (attacker != nullptr) residue->AttackData = attacker->GetObjectData();
    residue->TargetLayer = targetLayer;
    // A negative duration keeps the table's value, and the returned number tells the caller what
    // that was. Passing 0 is a real override and switches off the timed work in OnUpdate.
    if (durationTime >= 0.f) residue->DurationTime = durationTime;
    const float duration = residue->DurationTime;
    EntityExtension::Show<ResidueBase>(EntityShow::ShowGameResidue, residue);
    return duration;
}

void EnemyResidueWorld::ShowClassResidue(const std::string& className, int residueId,
                                         const engine::Vector3& position, TargetableObject* attacker,
                                         int targetLayer, int otherDamage,
                                         const std::vector<int>& applyTypes) {
    // Class and row are both checked before the data is built, so an unknown name or id ends in a
    // warning and never reaches the ResidueBaseData constructor.
    const fw::EntityLogicClass* logicClass = EntityExtension::FindLogicClass(className);
    if (logicClass == nullptr) {
        fw::Log::Warning("The residue class \"{0}\" is not registered; nothing is shown.",
                         className.substr(0, 200));
        return;
    }
    if (DataTableUtility::LenientRow<DRResidue>(residueId) == nullptr) {
        fw::Log::Warning("Residue row {0} is missing; the residue \"{1}\" is not shown.", residueId,
                         className.substr(0, 200));
        return;
    }
    auto residue = std::make_shared<ResidueBaseData>(residueId);
    residue->Position = position;
    residue->AttackObject = fw::EntityHandle<TargetableObject>(attacker);
    if (attacker != nullptr) residue->AttackData = attacker->GetObjectData();
    residue->TargetLayer = targetLayer;
    residue->OtherDamageValue = otherDamage;
    residue->ApplyDamageObjectTypes = applyTypes;
    EntityExtension::ShowClass(EntityShow::ShowGameResidue, *logicClass, std::move(residue));
}

} // namespace game
