/*
 * Places the squad's skill bullets when they are shown and deals their damage or bonus. Each
 * OnShow runs the base first and goes on only with skillData set, since the rows and SkillNum are
 * read through it. It then calls a virtual Init or Attack, where an evolved class swaps in its own
 * row or isMax flag and shares the rest. After that the blades wait for trigger contacts and the
 * attack bonus counts its own time, while the pulse and the blast do their damage within the show
 * call.
 */
#include "game/skills/bullets/SquadBullets.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectType.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/AreaHits.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game {

namespace {

using bulletparts::EvolutionRow;
using bulletparts::LevelRow;

void QuietHit(SkillBulletBase& bullet, Enemy& enemy, bool isMax) {
    bullet.ApplyDamage(&enemy, isMax, false, false, false, 0.f, true, -1, DamageType::NONE,
                       EffectType::怪物死亡血渍);
}

} // namespace

// ---------------------------------------------------------------- blades

void Skill1014_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (skillData) Init();
}

void Skill1014_Bullet::Init() {
    SetAttackRange(false, true);
    Place();
}

void Skill1014_Bullet::Place() {
    SetParent();
    engine::Transform& transform = CachedTransform();
    // The yaw must be set before the position, because Forward() reads it. SkillNum 0, 120 and 240
    // would put three blades a third of a circle apart. The distance comes from the level row for
    // the evolved blade too.
    transform.SetLocalRotation(
        engine::Quaternion::Euler(engine::Vector3(0.f, static_cast<float>(skillData->SkillNum), 0.f)));
    transform.SetLocalPosition(engine::Vector3(0.f, 1.f, 0.f) +
                               transform.Forward() * LevelRow(*this).BulletMaxRange());
}

void Skill1014_Bullet::OnTriggerEnter(engine::Collider& other) {
    if (!Visible()) return;
    if (Enemy* enemy = bulletparts::QualifyingEnemy(other)) OnEnemyContact(*enemy);
}

void Skill1014_Bullet::OnEnemyContact(Enemy& enemy) {
    bulletparts::PlayFightSound(HitSound);
    ApplyDamage(&enemy, false, false, false, true, 0.f, true, -1, DamageType::NONE, EffectType::怪物死亡血渍);
}

void Skill1014_Bullet_Max01::Init() {
    SetAttackRange(true, true);
    Place();
}

void Skill1014_Bullet_Max01::OnEnemyContact(Enemy& enemy) {
    bulletparts::PlayFightSound(HitSound);
    ApplyDamage(&enemy, true, false, false, true, 0.f, true, -1, DamageType::NONE, EffectType::怪物死亡血渍);
}

// ---------------------------------------------------------------- attack bonus

void Skill1018_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (skillData) Init();
}

void Skill1018_Bullet::Grant(bool isMax, float raise) {
    // Parent first, so that the zero local position lands on the new parent. SetTime must also run
    // before GetTime() is read for the attribute's duration. With no squad nothing is raised, yet
    // the look still runs its time.
    SetParent();
    CachedTransform().SetLocalPosition(engine::Vector3());
    SetTime(isMax);
    // Granted whatever the battle's state: the squad's attribute layer takes it back after the time.
    if (PlayerSystem* squad = Player()) squad->AddAttribute(AttackAttribute, raise, GetTime());
    t = 0.f;
}

void Skill1018_Bullet::Init() {
    Grant(false, LevelRow(*this).SkillContinuedDamageCoefficient());
}

void Skill1018_Bullet_Max::Init() {
    Grant(true, EvolutionRow(*this).EffectDamageCoefficient());
}

// Goes straight to SceneEntity::OnUpdate, past SkillBulletBase, and ends the look by its own
// clock. With GetTime() at 5 it hides on the first frame where t is above 5.
void Skill1018_Bullet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    t += elapse;
    if (t > GetTime()) HideSelf();
}

// ---------------------------------------------------------------- pulse

void Skill1019_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    Attack();
    bulletparts::PlayFightSound(ShowSound);
}

void Skill1019_Bullet::Pulse(bool isMax) {
    PlayerSystem* squad = Player();
    if (squad == nullptr) return;
    CachedTransform().SetPosition(squad->CachedTransform().Position());
    // Sets the range that GetAttackRange() hands to the search below, so it has to come first.
    SetAttackRange(isMax, true);
    // Normal and special enemies only: elites and bosses are spared.
    bulletparts::CopyTargets(
        SkillUtility::GetSphereByEnemy(squad->CachedTransform(), engine::Vector3(), GetAttackRange()),
        m_Targets);
    for (Enemy* enemy : m_Targets)
        QuietHit(*this, *enemy, isMax);
}

void Skill1019_Bullet::Attack() {
    Pulse(false);
}

void Skill1019_Bullet_Max01::Attack() {
    Pulse(true);
}

// ---------------------------------------------------------------- shield blast

void Skill1020_Bullet_Boom::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (skillData) Attack();
}

void Skill1020_Bullet_Boom::Attack() {
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(skillData->TargetPos);
    // One number serves as both scale and search radius, so the size of the look and the reach of
    // the blast change together.
    const float radius = EvolutionRow(*this).EffectScaleCoefficient();
    transform.SetLocalScale(engine::Vector3(radius, radius, radius));
    areahits::KeepEnemies(
        SkillUtility::GetSphereObj(transform, engine::Vector3(), radius, Constant::Layer::MonsterLayerMask()),
        m_Targets);
    // The loop runs over a local copy, so a change to m_Targets during ApplyDamage cannot
    // invalidate it.
    const std::vector<Enemy*> targets = m_Targets;
    for (Enemy* enemy : targets)
        ApplyDamage(enemy, false, true, true, true, 0.f, true, -1, DamageType::NONE,
                    EffectType::怪物死亡血渍);
}

} // namespace game
