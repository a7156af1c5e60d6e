/*
 * Flies rockets and fire bottles and deals the area damage they end in. A flying bullet carries
 * its rows in skillData; when it ends it shows a second bullet by class name, handing on those
 * rows and the point, and that bullet does the hurting. Each show runs the base show first, then
 * gives up if there is no record. The second evolution's rocket is tied to its blast only through
 * the record, whose TargetPos and BlastDone both of them read.
 */
#include "game/skills/bullets/BlastBullets.h"

#include <memory>

#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/Constant.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/AreaHits.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"

namespace game {

namespace {

// A bullet of another class shown by this one: its rows (the evolution's when isMax), a point, an effect.
void ShowFromBullet(const SkillBulletBase& from, const char* className, bool isMax, const engine::Vector3& at,
                    int effIndex) {
    if (!from.skillData) return;
    // The level row goes along even for an evolution, because the evolution's blast and area run
    // the level show first and then overwrite its values.
    ShowSkillBullet(className, std::make_shared<SkillBulletDataLevel>(
                                   from.skillData->skillData, isMax ? from.skillData->maxSkillData : nullptr,
                                   at, effIndex));
}

} // namespace

// Searches around the bullet's own transform with its current attack range, so the caller must
// have set position and range beforehand. A target's damage comes from the evolution row or the
// level row according to isMax.
void BlastBullet::Explode(bool isMax, EffectType effectType, bool isPlayHitEffect) {
    areahits::KeepEnemies(SkillUtility::GetSphereObj(CachedTransform(), engine::Vector3(), GetAttackRange(),
                                                     Constant::Layer::MonsterLayerMask()),
                          m_Targets);
    for (Enemy* enemy : m_Targets)
        ApplyDamage(enemy, isMax, false, isPlayHitEffect, true, 0.f, true, -1, DamageType::NONE, effectType);
}

// ---------------------------------------------------------------- rockets

void Rocket_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetBulletByFirePos(false);
    SetAttackRange(false, false);
    speed = bulletparts::BulletSpeed(*this, false);
    bulletparts::PlayFightSound(ShowSoundId);
}

void Rocket_Bullet::OnUpdate(float elapse, float realElapse) {
    // No life of its own: its range or a contact ends it.
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    engine::Transform& transform = CachedTransform();
    const float step = speed * elapse;
    // maxDis is the distance flown so far, not a limit. At speed 16 and frames of 0.125 s a step
    // is 2; with a range of 15 the rocket has flown 14 after seven frames and bursts in the eighth
    // at 16, up to one step beyond the range.
    transform.SetPosition(transform.Position() + transform.Forward() * step);
    maxDis += step;
    if (maxDis >= bulletparts::LevelRow(*this).BulletMaxRange()) Burst();
}

void Rocket_Bullet::OnTriggerEnter(engine::Collider& other) {
    // A contact reported while the rocket is hidden must not lay another blast.
    if (!Visible()) return;
    if (Enemy* enemy = bulletparts::QualifyingEnemy(other)) OnEnemyContact(*enemy);
}

void Rocket_Bullet::OnEnemyContact(Enemy&) {
    Burst();
}

void Rocket_Bullet::Burst() {
    // The blast is shown before the rocket hides because it takes its rows and its position from
    // the rocket.
    ShowFromBullet(*this, BlastClass(), IsMax(), CachedTransform().Position(), 1);
    HideSelf();
}

void Rocket_Bullet_Max01::OnShow(const std::any& userData) {
    Rocket_Bullet::OnShow(userData);
    if (!skillData) return;
    // The level show has already placed the rocket and played the sound. Placement, range and
    // speed are set again for the evolution, and the last write counts.
    SetBulletByFirePos(true);
    SetAttackRange(true, false);
    speed = bulletparts::BulletSpeed(*this, true);
}

void Rocket_Bullet_Max03::OnEnemyContact(Enemy& enemy) {
    // No Burst here, so the rocket flies on and OnUpdate ends it at its range.
    ApplyDamage(&enemy, true, false, true, true, 0.f, true, -1, DamageType::NONE, EffectType::怪物死亡血渍);
}

void Rocket_Bullet_Max02::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    engine::Transform& transform = CachedTransform();
    if (PlayerSystem* squad = Player())
        transform.SetPosition(squad->CachedTransform().Position() + engine::Vector3(0.f, 1.f, 0.f));
    // The angles are absolute: the climb has the same heading whichever way the squad faces.
    transform.SetEulerAngles(engine::Vector3(-60.f, 0.f, 0.f));
    SetAttackRange(true, false);
    bulletparts::PlayFightSound(Rocket_Bullet::ShowSoundId);
}

void Rocket_Bullet_Max02::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    engine::Transform& transform = CachedTransform();
    m_lifeTime += elapse;
    const engine::Vector3 point = skillData->TargetPos;
    if (m_lifeTime < TurnSeconds) {
        // The turn factor is 0 until 0.3 s, 0.5 at 0.35 s and 1 from 0.4 s. It is applied to the
        // current heading, so the turns of successive frames add up; from 0.5 s the heading stays
        // fixed.
        const float turn = engine::Mathf::Clamp01((m_lifeTime - ClimbSeconds) * 10.f);
        const engine::Vector3 to = point - transform.Position();
        if (to.SqrMagnitude() > 0.f)
            transform.SetRotation(engine::Quaternion::LookRotation(
                engine::Vector3::Slerp(transform.Forward(), to.Normalized(), turn)));
    }
    // The flight ends with its blast: when the blast waiting at the point has gone off, in the frame it
    // gets to the point, and at the level lifetime when neither happens, so that no rocket flies on for ever.
    if (skillData->BlastDone && *skillData->BlastDone) {
        HideSelf();
        return;
    }
    const float step = bulletparts::BulletSpeed(*this, true) * elapse;
    // Comparing with the coming step keeps the rocket from jumping over its point: 0.4 away with a
    // step of 0.5, it is set on the point and hides.
    if (m_lifeTime >= TurnSeconds && engine::Vector3::Distance(transform.Position(), point) <= step) {
        transform.SetPosition(point);
        HideSelf();
        return;
    }
    transform.SetPosition(transform.Position() + transform.Forward() * step);
    if (m_lifeTime > bulletparts::LevelRow(*this).BulletLifeTile()) HideSelf();
}

void Rocket_Bullet_Boom::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    const engine::Vector3 point = skillData->TargetPos;
    CachedTransform().SetPosition(engine::Vector3(point.x, 0.1f, point.z));
    // The range has to stand before Attack, which is virtual: for the evolution this call already
    // deals the evolution's hits, still with the level radius.
    SetAttackRange(false, true);
    Attack();
    bulletparts::PlayFightSound(ShowSoundId);
}

void Rocket_Bullet_Boom::Attack() {
    Explode(false, EffectType::火箭弹死亡特效);
}

void Rocket_Bullet_Boom_Max01::OnShow(const std::any& userData) {
    Rocket_Bullet_Boom::OnShow(userData);
    if (!skillData) return;
    // The blast had the level row's radius; only its look grows.
    SetAttackRange(true, true);
}

void Rocket_Bullet_Boom_Max01::Attack() {
    Explode(true, EffectType::火箭弹死亡特效);
}

void Rocket_Bullet_Boom_Max02::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(true, true);
    CachedTransform().SetPosition(skillData->TargetPos);
    CallLater("Attack", AttackDelay);
}

void Rocket_Bullet_Boom_Max02::Attack() {
    Explode(true, EffectType::火箭弹死亡特效);
    // Set even if the blast hit nobody; the rocket waits for the flag, not for a hit.
    if (skillData && skillData->BlastDone) *skillData->BlastDone = true;
}

// ---------------------------------------------------------------- fire bottles

void FlamingGrenades_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    bulletparts::PlayFightSound(ShowSoundId);
    SetAttackRange(false, false);
    engine::Transform& transform = CachedTransform();
    // The bottle starts 0.2 above its parent while its target lies at the parent's height, so the
    // first update finds it above the target and lets it fly.
    if (engine::Transform* parent = skillData->Parent.Get()) {
        transform.SetPosition(parent->Position() + engine::Vector3(0.f, 0.2f, 0.f));
        transform.SetRotation(parent->Rotation());
    }
    engine::Vector3 euler = transform.EulerAngles();
    // SkillNum counts as degrees of yaw: a parent facing 90 with a SkillNum of 120 throws towards
    // 210.
    euler.y += static_cast<float>(skillData->SkillNum);
    transform.SetEulerAngles(euler);
    moveTime = 0.f;
    GetSpeed();
    GetMaxRange();
    // Needs the final rotation and maxRange, so it comes after both.
    GetTarget();
    // Half the flight time multiplied by the fall brings the bottle back to its starting height
    // after maxRange. For range 10 and speed 5 the flight lasts 2 s and the rise starts at 3.8,
    // reaching 0 after 1 s. A speed of 0 would divide by zero, hence the test.
    verticalSpeed = moveSpeed > 0.f ? maxRange / moveSpeed * 0.5f * Fall : 0.f;
}

void FlamingGrenades_Bullet::GetSpeed() {
    moveSpeed = bulletparts::BulletSpeed(*this, false);
}

void FlamingGrenades_Bullet::GetMaxRange() {
    maxRange = bulletparts::LevelRow(*this).BulletMaxRange();
}

void FlamingGrenades_Bullet::GetTarget() {
    const engine::Transform* parent = skillData ? skillData->Parent.Get() : nullptr;
    const engine::Vector3 from = parent != nullptr ? parent->Position() : CachedTransform().Position();
    target = from + CachedTransform().Forward() * maxRange;
}

void FlamingGrenades_Bullet::OnUpdate(float elapse, float realElapse) {
    SkillBulletBase::OnUpdate(elapse, realElapse);
    if (!Visible() || !skillData) return;
    engine::Transform& transform = CachedTransform();
    if (transform.Position().y > target.y) {
        moveTime += elapse;
        transform.SetPosition(transform.Position() + transform.Forward() * (moveSpeed * elapse) +
                              transform.Up() * ((verticalSpeed - Fall * moveTime) * elapse));
        return;
    }
    // The last step may end below or beside the target, so the bottle is put exactly on it before
    // the area is laid.
    transform.SetPosition(target);
    Attack();
}

void FlamingGrenades_Bullet::Attack() {
    // The level bottle's area is the level row's effect 1, the evolution's the evolution row's effect 2.
    ShowFromBullet(*this, AreaClass(), IsMax(), target, IsMax() ? 2 : 1);
    HideSelf();
}

// The level show calls this and GetMaxRange, so target and rising speed follow the evolution
// without a show of its own.
void FlamingGrenades_Bullet_Max::GetSpeed() {
    moveSpeed = bulletparts::BulletSpeed(*this, true);
}

void FlamingGrenades_Bullet_Max::GetMaxRange() {
    // The evolution row's EffectDamageAngle is the throw distance here.
    maxRange = bulletparts::EvolutionRow(*this).EffectDamageAngle();
}

void FlamingGrenadesResidue_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    bulletparts::PlayFightSound(ShowSoundId, GetGameObject());
    SetAttackRange(false, true);
    SetTime(false);
    CachedTransform().SetPosition(skillData->TargetPos);
}

void FlamingGrenadesResidue_Bullet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    m_TempDamageTimer += elapse;
    m_lifeTime += elapse;
    const bool hasRow = IsMax() ? skillData->maxSkillData != nullptr : skillData->skillData != nullptr;
    if (hasRow && m_lifeTime > GetTime()) {
        // The life restarts at 0 so that the next frames don't start the vanish again while the
        // hide is pending.
        m_lifeTime = 0.f;
        VanishEff();
        return;
    }
    const float rate = IsMax() ? bulletparts::EvolutionRow(*this).EffectDamageRate()
                               : bulletparts::LevelRow(*this).SkillDamageRate();
    if (m_TempDamageTimer < rate) return;
    // The timer drops its overshoot: with a rate of 0.5 and frames of 0.2 s the ticks come at 0.6
    // s and 1.2 s. The first tick comes a full rate after the show.
    m_TempDamageTimer = 0.f;
    Explode(IsMax(), EffectType::None, false);
}

void FlamingGrenadesResidue_Bullet::Vanish(int effectId) {
    const engine::Transform& transform = CachedTransform();
    bulletparts::AddEffect(effectId, transform.Position(), transform.Rotation(), transform.LocalScale(), 3.f);
    CallLater("HideSelf", VanishSeconds);
}

void FlamingGrenadesResidue_Bullet::VanishEff() {
    Vanish(VanishEffectId);
}

void FlamingGrenadesResidue_Bullet::OnHide(bool isShutdown, const std::any& userData) {
    SkillBulletBase::OnHide(isShutdown, userData);
    // Without this the next show would inherit part of a tick.
    m_TempDamageTimer = 0.f;
}

void FlamingGrenadesResidue_Bullet_Max::OnShow(const std::any& userData) {
    FlamingGrenadesResidue_Bullet::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(true, true);
    SetTime(true);
}

// Same text as the level version, but VanishEffectId is a static constant looked up in the class
// that names it; without this override the evolution would play the level effect.
void FlamingGrenadesResidue_Bullet_Max::VanishEff() {
    Vanish(VanishEffectId);
}

} // namespace game
