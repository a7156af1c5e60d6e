/*
 * Gives each thrown projectile its flight effects and its landing, on top of the move and hit code
 * of the base class. Flight effects are attached at show or property set-up, while landing work
 * starts in OnApplySkill, either done at once or spread over a routine with waits. SkillOver is
 * the last step of each landing, after the effects, damage and residues have been issued. The
 * shared helpers skip whatever part lacks its effect id, world or sound component, so the classes
 * call them without checks.
 */
#include "game/enemy/skills/SkillProjectileEntities.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/SoundComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CustomExtension.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/data/battle/DRResidue.h"
#include "game/enemy/IEnemySkillWorld.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EffectSkillRay.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {
constexpr float LandedHitDelay = 0.1f;
constexpr int MarkBuff = 30103;

// Returns null for ids below 1, which lets callers pass 0 for "no effect". The data comes from a
// pool, so the parent and reset fields are cleared explicitly rather than trusted to be empty.
std::shared_ptr<GameEffectData> PlainEffect(int effectId, float lifeTime, const engine::Vector3& position) {
    if (effectId < 1) return nullptr;
    auto data = BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    data->Position = position;
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    data->LifeTime = lifeTime;
    data->ParentEntity = {};
    data->ParentTransform = {};
    data->IsResetPositionAndRotation = false;
    return data;
}
} // namespace

// ---- Shared landing pieces ----

template <SkillMoveType Move, bool ShowsRange>
void SkillProjectileEntity<Move, ShowsRange>::EffectAt(int effectId, float lifeTime,
                                                       const engine::Vector3& position) const {
    if (auto data = PlainEffect(effectId, lifeTime, position)) EffectManager::Instance().AddGameEffect(data);
}

template <SkillMoveType Move, bool ShowsRange>
void SkillProjectileEntity<Move, ShowsRange>::EffectAttached(int effectId, float lifeTime,
                                                             const engine::Vector3& localPosition) {
    auto data = PlainEffect(effectId, lifeTime, this->CachedTransform().Position());
    if (!data) return;
    // PlainEffect cleared the parent and the reset flag, so both are set again here. ResetPosition
    // is local to this entity: the fire ball's {0, 0.5, 0} keeps its trail half a unit above the
    // ball's origin.
    data->ParentEntity = fw::EntityHandle<GameEntity>(this);
    data->ParentTransform = engine::Ref<engine::Transform>(&this->CachedTransform());
    data->IsResetPositionAndRotation = true;
    data->ResetPosition = localPosition;
    data->ResetRotation = engine::Quaternion::Identity();
    EffectManager::Instance().AddGameEffect(data);
}

template <SkillMoveType Move, bool ShowsRange>
void SkillProjectileEntity<Move, ShowsRange>::ResidueAt(int residueId, const engine::Vector3& position,
                                                        float scale, int targetLayer, int groundEffectId,
                                                        float groundEffectLife) const {
    // Stays 0 when there is no current world; the ground effect is still added then, with a
    // ResidualTime of 0.
    float duration = 0.f;
    if (IEnemySkillWorld* world = IEnemySkillWorld::Current()) {
        const SkillSingleBaseData* data = this->m_SkillData.get();
        duration = world->ShowResidue(residueId, position, scale,
                                      data != nullptr ? data->AttackObject.Get() : nullptr, targetLayer);
    }
    if (groundEffectId < 1) return;
    if (auto effect = PlainEffect(groundEffectId, groundEffectLife, position)) {
        effect->ResidualTime = duration;
        EffectManager::Instance().AddGameEffect(effect);
    }
}

template <SkillMoveType Move, bool ShowsRange>
void SkillProjectileEntity<Move, ShowsRange>::Sound(int soundId) const {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, soundId);
}

template <SkillMoveType Move, bool ShowsRange>
void SkillProjectileEntity<Move, ShowsRange>::ZombieSound(int soundId) const {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayZombieSound(*sound, soundId);
}

// The member bodies live in this source file, so each combination used elsewhere has to be
// instantiated here or it will not link. These lines cover both flag values for the arc and the
// straight move; another move type needs its own.
template class SkillProjectileEntity<SkillMoveType::BEZIER_CURVE, false>;
template class SkillProjectileEntity<SkillMoveType::BEZIER_CURVE, true>;
template class SkillProjectileEntity<SkillMoveType::STRAIGHT_LINE, false>;
template class SkillProjectileEntity<SkillMoveType::STRAIGHT_LINE, true>;

// ---- Balls and stones ----

void SkillThrowBallEntity::OnShow(const std::any& userData) {
    SkillArcProjectile::OnShow(userData);
    // The 999 seconds keep the effect from running out on its own timer during any shorter flight.
    if (m_SkillData && m_SkillData->SkillId == 30022) EffectAttached(300103, 999.f);
}

void SkillThrowBallEntity::OnApplySkill() {
    const int skillId = m_SkillData ? m_SkillData->SkillId : 0;
    // Stays 0 for a skill id not listed below, and EffectAt ignores 0: such a ball still hits, but
    // without sound or landing effect. Skill 9004 shares sound 40207 with 30023 but shows 200307
    // instead of 300108.
    int landing = 0;
    if (skillId == 30022) {
        Sound(40205);
        landing = 300105;
    } else if (skillId == 30023 || skillId == 9004) {
        Sound(40207);
        landing = skillId == 30023 ? 300108 : 200307;
    }
    EffectAt(landing, 6.f, CachedTransform().Position());
    SkillDamage();
    SkillOver();
}

void SkillThrowEnergyBallEntity::OnShow(const std::any& userData) {
    SkillArcProjectile::OnShow(userData);
    if (m_SkillData) EffectAttached(300420, 999.f);
}

void SkillThrowEnergyBallEntity::OnApplySkill() {
    const engine::Vector3 at = CachedTransform().Position();
    // No SkillDamage call here, the residue does the hurting. The ground effect id is 0 because
    // effect 300421 is added separately with a fixed life of 6 seconds, not tied to the residue's
    // duration.
    ResidueAt(2011, at, 1.f, Constant::Layer::PlayerLayerMask(), 0, 0.f);
    EffectAt(300421, 6.f, at);
    SkillOver();
}

// ---- Venom and acid ----

template <SkillMoveType Move> void SkillVenomEntity<Move>::OnApplySkill() {
    // KeepRoutine ties the routine to this entity: if it hides during the wait, the damage is not
    // dealt. The base depends on Move, so its members need "this->" to be found.
    this->KeepRoutine(this->StartRoutine(Splash()));
}

template <SkillMoveType Move> engine::Routine SkillVenomEntity<Move>::Splash() {
    if (auto data = PlainEffect(400111, 5.f, this->CachedTransform().Position())) {
        data->Name = "Effect_400111";
        EffectManager::Instance().AddGameEffect(data);
    }
    // The splash is already showing; damage and the end follow 0.1 seconds later, so SkillOver
    // must not move in front of the wait.
    co_await engine::WaitSeconds{LandedHitDelay};
    this->SkillDamage();
    this->SkillOver();
}

template <SkillMoveType Move> void SkillVenomEntity<Move>::AddMarkBuff() {
    const SkillSingleBaseData* data = this->m_SkillData.get();
    if (data == nullptr) return;
    // Only the nearest object is tried. If it is dead or inactive, nothing else within range gets
    // the buff.
    engine::GameObject* found = PhysicsUtility::FindNearestGameObject(
        this->CachedTransform().Position(), 1.f, static_cast<uint32_t>(data->TargetLayer));
    if (found == nullptr) return;
    auto* target = found->GetComponent<TargetableObject>();
    // The object found may be a child part of the target, so its parents are searched as well.
    if (target == nullptr) target = found->FindInParents<TargetableObject>();
    if (target != nullptr && target->IsActive() && !target->IsDead())
        target->AddBuff(data->AttackObject.Get(), MarkBuff, 0.f);
}

template class SkillVenomEntity<SkillMoveType::BEZIER_CURVE>;
template class SkillVenomEntity<SkillMoveType::STRAIGHT_LINE>;

// ---- Fire balls ----

void SkillFireBallEntity::InitProperty() {
    SkillArcProjectile::InitProperty();
    if (!m_SkillData) return;
    EffectAttached(200109, 5.f, {0.f, 0.5f, 0.f});
    Sound(50110);
}

void SkillFireBallEntity::OnApplySkill() {
    KeepRoutine(StartRoutine(Burst()));
}

engine::Routine SkillFireBallEntity::Burst() {
    if (auto data = PlainEffect(200110, 5.f, CachedTransform().Position())) {
        // PlainEffect sets no rotation, so the burst is turned to match the ball as it landed.
        data->Rotation = CachedTransform().Rotation();
        EffectManager::Instance().AddGameEffect(data);
    }
    co_await engine::WaitSeconds{LandedHitDelay};
    SkillDamage();
    SkillOver();
}

void SkillArsonistFireBallEntity::OnShow(const std::any& userData) {
    SkillArcProjectile::OnShow(userData);
    if (m_SkillData) EffectAttached(300201, 999.f);
}

void SkillArsonistFireBallEntity::OnApplySkill() {
    // Only the sound depends on the skill id; the ring of fire and the hit happen for every id.
    if (m_SkillData && m_SkillData->SkillId == 30071) Sound(41201);
    AddEffect_Hit();
    SkillDamage();
    SkillOver();
}

void SkillArsonistFireBallEntity::AddEffect_Hit() {
    ResidueAt(2010, CachedTransform().Position(), 1.f, Constant::Layer::PlayerLayerMask(), 300202, 4.f);
}

// ---- Poison ----

void SkillPoisonBallEntity::OnShow(const std::any& userData) {
    SkillArcProjectile::OnShow(userData);
    if (m_SkillData) ShootEffect();
}

void SkillPoisonBallEntity::ShootEffect() {
    // Reads m_SkillData unchecked, so callers must test it first, as OnShow does.
    TargetableObject* attacker = m_SkillData->AttackObject.Get();
    engine::Vector3 from = CachedTransform().Position();
    engine::Quaternion rotation = CachedTransform().Rotation();
    if (attacker != nullptr) {
        // A model without its launch point shoots from where the attacker stands.
        engine::Transform* start =
            CustomExtension::FindChildByName(&attacker->CachedTransform(), "SkillStartPos");
        from = start != nullptr ? start->Position() : attacker->CachedTransform().Position();
        rotation = attacker->CachedTransform().Rotation();
    }
    auto data = PlainEffect(300130, 5.f, from);
    if (!data) return;
    data->Rotation = rotation;
    engine::Transform* target = m_SkillData->TargetTrans.Get();
    // The effect's speed grows with the distance from the launch point: a target 6 away gives 4,
    // one 1.5 away gives 1. Without a target it also stays at 1.
    data->SpeedModulus = target != nullptr ? (target->Position() - from).Magnitude() / 1.5f : 1.f;
    EffectManager::Instance().AddGameEffect<Effect_30040_Skill_1>(data);
}

void SkillPoisonBallEntity::OnApplySkill() {
    ApplyDamage();
    SkillOver();
}

void SkillPoisonBallEntity::ApplyDamage() {
    ResidueAt(2005, CachedTransform().Position(), 1.f, Constant::Layer::PlayerLayerMask(), 300132, 5.f);
}

void Skill_BoomerVenom1Entity::InitProperty() {
    // Set before the base set-up runs, so that the set-up already sees the low arc. This writes to
    // the skill data itself and replaces any height given by the thrower.
    if (m_SkillData) m_SkillData->BezierHight = 0.5f;
    SkillProjectileEntity::InitProperty();
}

void Skill_BoomerVenom1Entity::OnShow(const std::any& userData) {
    SkillProjectileEntity::OnShow(userData);
    if (m_SkillData) EffectAttached(300134, 6.f);
}

void Skill_BoomerVenom1Entity::OnApplySkill() {
    ResidueAt(2005, CachedTransform().Position(), 1.f, Constant::Layer::PlayerLayerMask(), 300135, 5.f);
    ZombieSound(40406);
    SkillOver();
}

void Skill_BoomerVenom2Entity::OnShow(const std::any& userData) {
    SkillProjectileEntity::OnShow(userData);
    if (!m_SkillData) return;
    engine::Transform* target = m_SkillData->TargetTrans.Get();
    // Taken once at show, so the splash and the poison stay at this point even if the target walks
    // away during the flight. Without a target the projectile's own position at show is used.
    EffectPos = target != nullptr ? target->Position() : CachedTransform().Position();
    TargetableObject* attacker = m_SkillData->AttackObject.Get();
    EffectAt(300136, 6.f,
             attacker != nullptr ? attacker->CachedTransform().Position() : CachedTransform().Position());
}

void Skill_BoomerVenom2Entity::ShowSkillStraightLineMoveRange() {
    if (!m_SkillData) return;
    const SkillSingleBaseData& data = *m_SkillData;
    // Looks up the target itself instead of using EffectPos, so the mark does not depend on OnShow
    // having set that field yet.
    engine::Transform* target = data.TargetTrans.Get();
    const engine::Vector3 at = target != nullptr ? target->Position() : CachedTransform().Position();
    // The mark fills over the flight plus 1.3 seconds, the sum of the two waits in LeavePoison. A
    // MaxDistance of 10 at Speed 5 gives 2 + 1.3 = 3.3 seconds; a Speed of 0 skips the division
    // and leaves 1.3.
    const float time = (data.Speed > 0.f ? data.MaxDistance / data.Speed : 0.f) + 1.3f;
    SkillUtility::ShowSkillRange(static_cast<SkillDamageCountType>(data.SkillDamageType), time, at,
                                 data.DamageRange1, data.DamageRange2, engine::Vector3::zero);
}

void Skill_BoomerVenom2Entity::OnApplySkill() {
    // The routine begins with a wait, so the splash added below shows a second before the poison.
    KeepRoutine(StartRoutine(LeavePoison()));
    EffectAt(300137, 5.f, EffectPos);
}

engine::Routine Skill_BoomerVenom2Entity::LeavePoison() {
    co_await engine::WaitSeconds{1.f};
    ResidueAt(2005, EffectPos, 1.f, Constant::Layer::PlayerLayerMask(), 300135, 5.f);
    // Sound and end come 1.3 seconds after landing. The entity has to stay shown until then, since
    // hiding stops the routine.
    co_await engine::WaitSeconds{0.3f};
    ZombieSound(40407);
    SkillOver();
}

void SkillBottleEntity::OnApplySkill() {
    SkillDamage();
    // Unlike the other residues here, this one uses the target layer from the skill data, or 0
    // without data, and a tenth of the usual scale.
    ResidueAt(1001, CachedTransform().Position(), 0.1f, m_SkillData ? m_SkillData->TargetLayer : 0, 0, 0.f);
    SkillOver();
}

} // namespace game
