/*
 * Places the area strikes, finds the enemies in a sphere or box around them and hits each one.
 * Every family's OnShow stops without skillData, then calls Init and after it the attack, at once
 * or through a delayed call. That order matters, because Init sets the range and the position that
 * the queries read. The evolutions override Init, Attack or both and reuse their family's helpers
 * for placing and hitting.
 */
#include "game/skills/bullets/AreaStrikes.h"

#include <memory>

#include "engine/Random.h"
#include "engine/Transform.h"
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

// ---------------------------------------------------------------- shared

void AreaStrikeBullet::Hit(TargetableObject* target, bool isMax, bool isLoop, EffectType effectType,
                           bool isPlayHitEffect) {
    // Pins the arguments that these strikes do not vary, so a call names only the level or
    // evolution, the repeat flag and the effects.
    ApplyDamage(target, isMax, isLoop, isPlayHitEffect, true, 0.f, true, -1, DamageType::NONE, effectType);
}

// The reference is to m_Targets, which the next Sphere or Box call on this strike empties and
// refills, so finish one loop before starting another query.
const std::vector<Enemy*>& AreaStrikeBullet::Sphere() {
    areahits::KeepEnemies(SkillUtility::GetSphereObj(CachedTransform(), engine::Vector3(), GetAttackRange(),
                                                     Constant::Layer::MonsterLayerMask()),
                          m_Targets);
    return m_Targets;
}

const std::vector<Enemy*>& AreaStrikeBullet::Box(float width, float height, float length, float ahead) {
    const engine::Transform& transform = CachedTransform();
    // The offset is built from Forward(), so it turns with the strike just as the box does.
    areahits::KeepEnemies(SkillUtility::GetRectObj(transform, Constant::Layer::MonsterLayerMask(),
                                                   transform.Forward() * ahead, transform.Rotation(),
                                                   engine::Vector3(width, height, length)),
                          m_Targets);
    return m_Targets;
}

float AreaStrikeBullet::BoxLength() const {
    // The evolutions read the level row here too, so their boxes keep the level's length.
    return bulletparts::LevelRow(*this).BulletMaxRange();
}

// ---------------------------------------------------------------- 1004

void Skill1004_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    Init();
    Attack();
    bulletparts::PlayFightSound(ShowSoundId);
}

void Skill1004_Bullet::Land() {
    // The offsets on x and z are drawn separately, so the landing area is a square: a corner lies
    // about 0.57 from the point, not 0.4.
    targetPos = skillData->TargetPos + engine::Vector3(engine::Random::Range(-Spread, Spread), 0.f,
                                                       engine::Random::Range(-Spread, Spread));
    CachedTransform().SetPosition(targetPos);
}

void Skill1004_Bullet::Init() {
    SetAttackRange(false, true);
    Land();
}

void Skill1004_Bullet::Attack() {
    // No query is run, so the target is hit wherever the strike landed; if it is gone, nothing is
    // hit.
    if (TargetableObject* target = skillData ? skillData->Target.Get() : nullptr) Hit(target, false);
}

void Skill1004_Bullet_Max01::Init() {
    SetAttackRange(true, true);
    Land();
}

void Skill1004_Bullet_Max02::Attack() {
    for (Enemy* enemy : Sphere())
        Hit(enemy, true);
}

void Skill1004_Bullet_Max03::Attack() {
    // The chosen enemy can be hit twice: here, and again below when it lies in the sphere.
    if (TargetableObject* target = skillData ? skillData->Target.Get() : nullptr) Hit(target, true);
    for (Enemy* enemy : Sphere())
        Hit(enemy, true, true);
}

// ---------------------------------------------------------------- 1006

void Skill1006_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    Init();
    ApplyAttack();
    bulletparts::PlayFightSound(ShowSoundId);
}

void Skill1006_Bullet::OnSquad() {
    engine::Transform& transform = CachedTransform();
    PlayerSystem* squad = Player();
    // Without a squad the strike stays where it was; without a facing it moves but keeps its
    // rotation.
    if (squad == nullptr) return;
    transform.SetPosition(squad->CachedTransform().Position() + engine::Vector3(0.f, 1.f, 0.f));
    if (engine::Transform* facing = squad->GetPlayerForward())
        transform.SetEulerAngles(facing->EulerAngles());
}

void Skill1006_Bullet::Init() {
    SetAttackRange(false, true);
    OnSquad();
}

void Skill1006_Bullet::ApplyAttack() {
    // Position and facing were taken in Init, but the enemies are looked up only when this call
    // fires.
    CallLater("Attack", AttackDelay);
}

void Skill1006_Bullet::Sweep(bool isMax) {
    const float r = GetAttackRange();
    // With no offset a length of 10 reaches 5 ahead and 5 behind.
    for (Enemy* enemy : Box(r, r, BoxLength(), 0.f))
        Hit(enemy, isMax, false, EffectType::怪物死亡大血雾);
}

void Skill1006_Bullet::Attack() {
    Sweep(false);
}

void Skill1006_Bullet_Max01::Init() {
    SetAttackRange(true, true);
    OnSquad();
}

void Skill1006_Bullet_Max01::Attack() {
    Sweep(true);
    const float r = GetAttackRange();
    // Lies inside the first box: with a range of 3 it is 0.3 wide, so enemies along the centre
    // line can take both hits.
    for (Enemy* enemy : Box(r * 0.1f, r, BoxLength(), 0.f))
        Hit(enemy, true, true);
}

void Skill1006_Bullet_Max02::Attack() {
    // Keeps the Init of Max01 but drops its narrow second box.
    Sweep(true);
}

void Skill1006_Bullet_Max03::Init() {
    SetAttackRange(true, true);
    engine::Transform& transform = CachedTransform();
    if (PlayerSystem* squad = Player())
        transform.SetPosition(squad->CachedTransform().Position() + engine::Vector3(0.f, 1.f, 0.f));
    // Raised by 1 like the strike itself, so over level ground the box stays horizontal.
    targetPos = skillData->TargetPos + engine::Vector3(0.f, 1.f, 0.f);
    // Has to follow SetPosition, since the direction is taken from where the strike stands.
    transform.LookAt(targetPos);
}

// ---------------------------------------------------------------- 1007

void DelayedStrikeBullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    Init();
    // Virtual so that the burning ground can put its repeated ticks in place of the single delayed
    // hit.
    ApplyAttack();
}

// Reads skillData unchecked, relying on the test that OnShow makes before Init.
void DelayedStrikeBullet::Place(bool isMax) {
    bulletparts::PlayFightSound(ShowSoundId);
    SetAttackRange(isMax, true);
    targetPos = skillData->TargetPos + engine::Vector3(0.f, 0.1f, 0.f);
    CachedTransform().SetPosition(targetPos);
}

void DelayedStrikeBullet::Init() {
    Place(false);
}

void DelayedStrikeBullet::ApplyAttack() {
    CallLater("Attack", m_AttackDelay);
}

void DelayedStrikeBullet::Land(bool isMax) {
    bulletparts::PlayFightSound(LandSoundId);
    // Queried at landing, so an enemy that has left the range by then is spared and one that has
    // walked in is hit.
    for (Enemy* enemy : Sphere())
        Hit(enemy, isMax);
}

void DelayedStrikeBullet::Attack() {
    Land(false);
}

void Skill1007_Bullet_Max01::Init() {
    Place(true);
}

void Skill1007_Bullet_Max01::Attack() {
    Land(true);
    Fire();
}

void Skill1007_Bullet_Max01::Fire() {
    // Tested again because this runs from the delayed call, well after the check in OnShow.
    if (!skillData) return;
    // A bullet of its own, with its own duration, so the burning does not depend on how long this
    // strike stays shown.
    ShowSkillBullet("Skill1007_Bullet_Max01_Fire",
                    std::make_shared<SkillBulletDataLevel>(skillData->skillData, skillData->maxSkillData,
                                                           CachedTransform().Position(), 1));
}

void Skill1007_Bullet_Max01_Fire::Init() {
    SetAttackRange(true, true);
    // Has to come before ApplyAttack, which schedules the hide from GetTime().
    SetTime(true);
    CachedTransform().SetPosition(skillData->TargetPos + engine::Vector3(0.f, 0.1f, 0.f));
}

void Skill1007_Bullet_Max01_Fire::ApplyAttack() {
    // The first tick is at once, then one every EffectDamageRate.
    const float rate = bulletparts::EvolutionRow(*this).EffectDamageRate();
    Attack();
    // With a rate of 0.5 the hits come at 0, 0.5, 1.0 s and so on until the hide. A rate of 0 or
    // less leaves just the first hit.
    if (rate > 0.f) CallRepeating("Attack", rate, rate);
    CallLater("HideSelf", GetTime());
}

void Skill1007_Bullet_Max01_Fire::Attack() {
    // Drops a tick that arrives while hidden. The first tick runs inside OnShow, so the entity
    // must already count as visible there.
    if (!Visible()) return;
    for (Enemy* enemy : Sphere())
        Hit(enemy, true, true, EffectType::怪物死亡血渍, false);
}

void Skill1007_Bullet_Max01_Fire::OnHide(bool isShutdown, const std::any& userData) {
    // Stops the repeating ticks, so none carries over into a later showing.
    CancelCalls();
    Skill1007_Bullet::OnHide(isShutdown, userData);
}

void Skill1007_Bullet_Max02::Init() {
    Place(true);
}

void Skill1007_Bullet_Max02::Attack() {
    Land(true);
}

// ---------------------------------------------------------------- 1012

void Skill1012_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    Init();
    Attack();
    bulletparts::PlayFightSound(ShowSoundId);
}

void Skill1012_Bullet::Init() {
    SetAttackRange(false, true);
    // Places the strike before Attack, whose box starts from this transform.
    SetBulletByFirePos(false);
}

const std::vector<Enemy*>& Skill1012_Bullet::Ahead() {
    const float r = GetAttackRange();
    const float length = BoxLength();
    // A length of 8 puts the centre 4 ahead, so the box covers 0 to 8 in front of the strike.
    return Box(r, r, length, length * 0.5f);
}

void Skill1012_Bullet::Attack() {
    for (Enemy* enemy : Ahead())
        Hit(enemy, false);
}

void Skill1012_Bullet_Max01::Init() {
    SetAttackRange(true, true);
    SetBulletByFirePos(true);
}

void Skill1012_Bullet_Max01::Attack() {
    for (Enemy* enemy : Ahead())
        Hit(enemy, true);
}

void Skill1012_Bullet_Max02::Attack() {
    // Called once per enemy in place of Hit, so the chance is taken separately for each target.
    for (Enemy* enemy : Ahead())
        RandomApplyDamage(enemy);
}

} // namespace game
