/*
 * Holds a cone of fire on its fire point and damages the enemies inside it at intervals. OnUpdate
 * fixes the order of a frame: follow, attack when the timer allows, then age. Follow and Attack
 * are virtual, so the evolved kinds change the pose, the table row or the centre of the search,
 * while Burn and DetectionArea serve them all. The cone's angle is stored on show and read at
 * every burn.
 */
#include "game/skills/bullets/FlameEmitter_Bullet.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectType.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/AreaHits.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game {

namespace {

constexpr float RadToDeg = 57.29578f;

// Null when the bullet has no data or its parent reference is empty; Follow then leaves the
// emitter where it stands.
engine::Transform* FirePoint(const SkillBulletBase& bullet) {
    return bullet.skillData ? bullet.skillData->Parent.Get() : nullptr;
}

} // namespace

void FlameEmitter_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(false, false);
    SetBulletByFirePos(false);
    SetTime(false);
    bulletparts::PlayFightSound(ShowSoundId);
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    attAngle = level != nullptr ? level->SkillRangeAngle() : 0.f;
}

void FlameEmitter_Bullet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    const auto& battle = SkillBattleContext::Current();
    if (battle.IsBattleFinish() || battle.CDISPause) return;
    // Follows before attacking, so the cone is tested with this frame's position and heading.
    Follow();
    m_TempDamageTimer += elapse;
    Attack();
    m_lifeTime += elapse;
    // The age is kept here because this update goes straight to SceneEntity's. It is checked after
    // Attack, so the last frame can still burn.
    if (m_lifeTime > GetTime()) {
        m_lifeTime = 0.f;
        HideSelf();
    }
}

void FlameEmitter_Bullet::OnHide(bool isShutdown, const std::any& userData) {
    SkillBulletBase::OnHide(isShutdown, userData);
    // A reused emitter therefore waits a full interval before its first burn.
    m_TempDamageTimer = 0.f;
}

void FlameEmitter_Bullet::Follow() {
    engine::Transform* parent = FirePoint(*this);
    if (parent == nullptr) return;
    CachedTransform().SetPosition(parent->Position());
    CachedTransform().SetRotation(parent->Rotation());
}

void FlameEmitter_Bullet::Attack() {
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    if (level == nullptr || m_TempDamageTimer < level->SkillDamageRate()) return;
    m_TempDamageTimer = 0.f;
    Burn(CachedTransform(), false);
}

void FlameEmitter_Bullet::Burn(const engine::Transform& center, bool isMax) {
    // The sphere only gathers candidates by distance; the cone test below decides who burns.
    areahits::KeepEnemies(SkillUtility::GetSphereObj(center, engine::Vector3(), GetAttackRange(),
                                                     Constant::Layer::MonsterLayerMask()),
                          m_Targets);
    for (Enemy* enemy : m_Targets)
        if (DetectionArea(*enemy))
            ApplyDamage(enemy, isMax, false, true, true, 0.f, true, -1, DamageType::NONE,
                        EffectType::怪物死亡血渍);
}

// Compares the angle between the forward axis and the direction to the target with half of
// attAngle. For a cone of 60 the limit is 30 degrees: a target 3 ahead and 1 aside lies at about
// 18 and burns, one 1 ahead and 1 aside lies at 45 and does not. Height is not removed, so a
// difference in height widens the angle too.
bool FlameEmitter_Bullet::DetectionArea(const TargetableObject& target) const {
    const engine::Transform& self = CachedTransform();
    const engine::Vector3 forward = self.Forward().Normalized();
    const engine::Vector3 toTarget = (target.CachedTransform().Position() - self.Position()).Normalized();
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN; the
    // comparison would then fail for an enemy straight ahead.
    const float cosine = std::clamp(engine::Vector3::Dot(forward, toTarget), -1.f, 1.f);
    return std::acos(cosine) * RadToDeg <= attAngle * 0.5f;
}

void FlameEmitter_BulletMax01::OnShow(const std::any& userData) {
    FlameEmitter_Bullet::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(true, false);
    SetBulletByFirePos(true);
    SetTime(true);
    const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
    // Replaces the level row's angle that the plain show has just stored.
    attAngle = evolution != nullptr ? evolution->EffectDamageAngle() : 0.f;
}

void FlameEmitter_BulletMax01::Attack() {
    const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
    if (evolution == nullptr || m_TempDamageTimer < evolution->EffectDamageRate()) return;
    m_TempDamageTimer = 0.f;
    PlayerSystem* squad = Player();
    // The timer is already spent here, so without a squad the next attempt waits another full
    // interval.
    if (squad == nullptr) return;
    Burn(squad->CachedTransform(), true);
}

void FlameEmitter_BulletMax03::Follow() {
    engine::Transform* parent = FirePoint(*this);
    if (parent == nullptr) return;
    CachedTransform().SetPosition(parent->Position());
    // Only the yaw is turned: a fire point heading 90 with SkillNum 30 gives 120. Reading
    // skillData needs no test of its own, since FirePoint answers null without it.
    CachedTransform().SetEulerAngles(parent->EulerAngles() +
                                     engine::Vector3(0.f, static_cast<float>(skillData->SkillNum), 0.f));
}

} // namespace game
