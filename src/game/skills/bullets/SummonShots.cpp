/*
 * Moves and resolves the shots that skills 1000, 1003 and 1021 put on the field. Showing a shot
 * sets its starting pose from skillData; without skillData the setup stops right after the base
 * call. The flying shots then step along their forward axis in OnUpdate, while the trigger
 * callbacks pass qualifying enemies to Hit, which hands them to ApplyDamage with the m_IsMax fixed
 * by the constructor. The strike and the pulsing area stand still and take their enemies from the
 * target handle or a sphere search. The beam and the area count their ticks in OnUpdate, from
 * timers that restart at zero on each show.
 */
#include "game/skills/bullets/SummonShots.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/AreaHits.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game {

namespace {

// Only the yaw changes, so the pitch and roll copied from the summon survive the turn.
void TurnByRandomYaw(engine::Transform& transform) {
    engine::Vector3 euler = transform.EulerAngles();
    euler.y += static_cast<float>(CommonUtility::GetMathRandom(0, 360));
    transform.SetEulerAngles(euler);
}

// Moves along the forward axis; the distance moved.
float Advance(engine::Transform& transform, float speed, float step) {
    // A speed of 30 over a step of 0.02 moves 0.6; callers with a range limit add the result to
    // maxDis.
    const float distance = speed * step;
    transform.SetPosition(transform.Position() + transform.Forward() * distance);
    return distance;
}

} // namespace

void SummonShotBullet::Hit(TargetableObject* target, bool isLoop) {
    ApplyDamage(target, m_IsMax, isLoop, true, true, 0.f, true, -1, DamageType::NONE,
                EffectType::怪物死亡血渍);
}

// ---------------------------------------------------------------- the summon shot

void Skill1003_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    Init();
}

// Virtual so that a variant can aim differently while OnShow stays the same. It runs after the
// skillData check because Aim reads skillData without one.
void Skill1003_Bullet::Init() {
    Aim(false, false);
}

void Skill1003_Bullet::Aim(bool isMax, bool byDistance) {
    engine::Transform& transform = CachedTransform();
    engine::Transform* summon = skillData->Parent.Get();
    if (summon != nullptr) {
        transform.SetPosition(summon->Position());
        transform.SetRotation(summon->Rotation());
    }
    // The random heading comes before the search, so it remains when no enemy is found and LookAt
    // replaces it otherwise.
    TurnByRandomYaw(transform);
    // The range has to be chosen before GetAttackRange is read for the search below.
    SetAttackRange(isMax, !isMax);
    const engine::Vector3 from = summon != nullptr ? summon->Position() : transform.Position();
    const std::vector<Enemy*>& near = SkillUtility::GetSphereEnemy(from, GetAttackRange(), byDistance);
    // The aim point lies 1 above the enemy's position. The heading is set once: OnUpdate never
    // turns the shot, so it flies straight on even if the enemy moves away.
    if (!near.empty())
        transform.LookAt(near.front()->CachedTransform().Position() + engine::Vector3(0.f, 1.f, 0.f));
}

void Skill1003_Bullet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!Visible() || !skillData) return;
    // maxDis sums the distance flown, not the distance from the start. At speed 30 the limit of 15
    // is reached after about half a second.
    maxDis += Advance(CachedTransform(), bulletparts::BulletSpeed(*this, IsMax()), elapse);
    if (maxDis >= Flight) HideSelf();
}

void Skill1003_Bullet::OnTriggerEnter(engine::Collider& other) {
    if (!Visible()) return;
    if (Enemy* enemy = bulletparts::QualifyingEnemy(other)) OnEnemyContact(*enemy);
}

void Skill1003_Bullet::OnEnemyContact(Enemy& enemy) {
    Hit(&enemy);
    HideSelf();
}

void Skill1003_Bullet_Max03::Init() {
    Aim(true, true);
}

// Does not hide at the first contact as the base version does; CheckMaxPenetrate decides after the
// hit. The inherited flight limit of 15 still applies.
void Skill1003_Bullet_Max03::OnEnemyContact(Enemy& enemy) {
    Hit(&enemy);
    CheckMaxPenetrate();
}

// ---------------------------------------------------------------- the beam

void Skill1003_Bullet_Max02::OnInit(const std::any& userData) {
    SkillBulletBase::OnInit(userData);
    std::vector<engine::LineRenderer*> lines = GetGameObject().FindAllInChildren<engine::LineRenderer>(true);
    line = lines.empty() ? nullptr : lines.front();
}

void Skill1003_Bullet_Max02::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    if (line == nullptr && bulletparts::RequireLine(*this, "Skill1003_Bullet_Max02") == nullptr) return;
    SetAttackRange(true, false);
    // Clears what the last use left, so that a beam shown again does not start with a tick already
    // due.
    attackTime = 0.f;
    isTrigget = false;
    engine::Transform& transform = CachedTransform();
    engine::Transform* summon = skillData->Parent.Get();
    const engine::Vector3 from = summon != nullptr ? summon->Position() : transform.Position();
    // The beam starts at height 0 below the summon, while the search for an enemy still measures
    // from the summon's own height.
    transform.SetPosition(engine::Vector3(from.x, 0.f, from.z));
    transform.SetEulerAngles(
        engine::Vector3(0.f, static_cast<float>(CommonUtility::GetMathRandom(0, 360)), 0.f));
    const std::vector<Enemy*>& near = SkillUtility::GetSphereEnemy(from, GetAttackRange(), true);
    if (!near.empty()) transform.LookAt(near.front()->CachedTransform().Position());
    PlaySound();
    bulletparts::AddEffect(EffectId, &transform, 10.f);
    // The beam's end is a matter of time: its OnUpdate has no distance limit.
    CallLater("HideSelf", bulletparts::EvolutionRow(*this).EffectContinuedTime());
}

void Skill1003_Bullet_Max02::PlaySound() {
    bulletparts::PlayFightSound(ShowSoundId);
}

void Skill1003_Bullet_Max02::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!Visible() || !skillData) return;
    engine::Transform& transform = CachedTransform();
    Advance(transform, bulletparts::BulletSpeed(*this, true), elapse);
    if (line != nullptr) {
        if (line->PointCount() < 2) line->SetPointCount(2);
        // Once the summon is gone, point 0 keeps its last position and only the beam's end of the
        // line moves on.
        if (engine::Transform* summon = skillData->Parent.Get()) line->SetPoint(0, summon->Position());
        line->SetPoint(1, transform.Position());
    }
    // Lowering the flag before the timer check keeps a tick open from one update to the next. With
    // a rate of 0.25 and frames of 0.1, the third frame reaches 0.3 and raises it; the timer then
    // restarts at 0 and drops the extra 0.05.
    isTrigget = false;
    attackTime += elapse;
    if (attackTime > bulletparts::EvolutionRow(*this).EffectDamageRate()) {
        attackTime = 0.f;
        isTrigget = true;
    }
}

// The flag is not lowered here, because the callback comes separately for each collider and the
// first enemy would otherwise use up the tick for the rest.
void Skill1003_Bullet_Max02::OnTriggerStay(engine::Collider& other) {
    if (!Visible() || !isTrigget) return;
    if (Enemy* enemy = bulletparts::QualifyingEnemy(other)) Hit(enemy);
}

// ---------------------------------------------------------------- the strike on a target

void Skill1021_Bullet_Max02::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    TargetableObject* target = skillData->Target.Get();
    // The target may be gone by now. Then nothing is hit, but the sound and the delayed hide below
    // still run.
    if (target != nullptr) {
        CachedTransform().SetPosition(target->CachedTransform().Position());
        Hit(target);
    }
    CallLater("HideSelf", 1.f);
    PlaySound();
}

void Skill1021_Bullet_Max02::PlaySound() {
    bulletparts::PlayFightSound(ShowSoundId);
}

void Skill1021_Bullet_Max02::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
}

// ---------------------------------------------------------------- the pulsing area

void Skill1021_Bullet_Max03::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    CachedTransform().SetPosition(skillData->TargetPos + engine::Vector3(0.f, 0.1f, 0.f));
    lifeTime = 0.f;
    attackTime = 0.f;
    const DRNewMaxSkillPPF& evolution = bulletparts::EvolutionRow(*this);
    // This is both the area's life and the dividend of its pulse rate: 3 seconds with a first
    // count of 6 give a pulse rate of 0.5.
    continuedTime = evolution.EffectContinuedTime();
    // Entry 0 is read below, so an empty list has to be caught first.
    if (evolution.EffectDamageCount().empty()) {
        fw::Log::Error(
            "Skill bullet {0}: Skill1021_Bullet_Max03's evolution row gives no EffectDamageCount; it "
            "hides.",
            Id());
        HideSelf();
        return;
    }
    // A first entry of 0 gives an endless rate: the area never pulses.
    attackRate = continuedTime / static_cast<float>(evolution.EffectDamageCount()[0]);
    SetAttackRange(true, false);
    bulletparts::PlayGameSound(ShowSoundId);
}

void Skill1021_Bullet_Max03::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!Visible() || !skillData) return;
    const auto& battle = SkillBattleContext::Current();
    // Returning before both timers freezes the area: a pause neither shortens its life nor brings
    // the next pulse closer.
    if (battle.IsBattleFinish() || battle.CDISPause) return;
    lifeTime += elapse;
    // The life check comes first, so the frame that passes the end deals no pulse.
    if (lifeTime > continuedTime) {
        HideSelf();
        return;
    }
    attackTime += elapse;
    // The comparison is strict and the timer starts at 0, so showing the area deals no pulse. With
    // a rate of 0.5 and frames of 0.125, the fourth frame only equals the rate and the fifth, at
    // 0.625, pulses.
    if (attackTime > attackRate) {
        attackTime = 0.f;
        Attack();
    }
}

// The search is sized by the evolution's EffectDamageAngle, not by the attack range set in OnShow.
void Skill1021_Bullet_Max03::Attack() {
    areahits::KeepEnemies(SkillUtility::GetSphereObj(CachedTransform(), engine::Vector3(),
                                                     bulletparts::EvolutionRow(*this).EffectDamageAngle(),
                                                     Constant::Layer::MonsterLayerMask()),
                          m_Targets);
    // A pulse that finds nobody stays silent.
    if (m_Targets.empty()) return;
    bulletparts::PlayGameSound(PulseSoundId);
    for (Enemy* enemy : m_Targets)
        Hit(enemy, true);
}

// ---------------------------------------------------------------- the beam shot of 1000

void Skill1000_Bullet_Max::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetBulletByFirePos(true);
    engine::Transform& transform = CachedTransform();
    // The offset builds on the pose from SetBulletByFirePos, so that call must come first. The
    // effect below then starts at the shifted point.
    transform.SetPosition(transform.Position() + engine::Vector3(0.f, 1.f, 0.f) + transform.Forward() * 2.f);
    bulletparts::AddEffect(EffectId, transform.Position(), transform.Rotation(), 0.4f);
    SetAttackRange(true, true);
}

void Skill1000_Bullet_Max::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!Visible() || !skillData) return;
    maxDis += Advance(CachedTransform(), bulletparts::BulletSpeed(*this, true), elapse);
    // The speed comes from the evolution, but the distance limit is read from the level row.
    if (maxDis >= bulletparts::LevelRow(*this).BulletMaxRange()) HideSelf();
}

void Skill1000_Bullet_Max::OnTriggerEnter(engine::Collider& other) {
    if (!Visible()) return;
    if (Enemy* enemy = bulletparts::QualifyingEnemy(other)) {
        Hit(enemy);
        CheckMaxPenetrate();
    }
}

} // namespace game
