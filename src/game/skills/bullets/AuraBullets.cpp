/*
 * Runs the auras that stay on the squad and pulse damage around it, together with the lifting of
 * enemies and its two short visuals. An aura's OnUpdate moves it to the squad and then calls the
 * virtual Attack, where a timer decides whether this frame hits. The 1023 aura has a second timer
 * that picks enemies and starts one routine for each, which carries the enemy up and down and
 * hurts whatever is around its landing point. m_Lifted lists the enemies in the air so that OnHide
 * can set them down, so whoever has its agent switched off must be in it.
 */
#include "game/skills/bullets/AuraBullets.h"

#include <algorithm>
#include <memory>

#include "engine/Random.h"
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
#include "game/skills/BuffAttributeData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/AreaHits.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"

namespace game {

namespace {

using bulletparts::EvolutionRow;
using bulletparts::LevelRow;

const engine::Vector3 kAuraLift(0.f, 0.1f, 0.f);

float GlobalCDCoefficient() {
    // Without a skill manager the factor is 1, which leaves the cooldown as it is in the row.
    RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager();
    return skills != nullptr ? skills->GetSkillBuff(static_cast<int>(BuffAttributeDataEnum::全局技能CD系数))
                             : 1.f;
}

// Sets an absolute height, unlike Raise, so it also clears any error summed up over the steps of a
// flight.
void SetHeight(Enemy& enemy, float y) {
    engine::Transform& transform = enemy.CachedTransform();
    engine::Vector3 at = transform.Position();
    at.y = y;
    transform.SetPosition(at);
}

void Raise(Enemy& enemy, float dy) {
    // Starts from the current position at each call, so sideways movement from elsewhere is kept.
    engine::Transform& transform = enemy.CachedTransform();
    transform.SetPosition(transform.Position() + engine::Vector3(0.f, dy, 0.f));
}

} // namespace

// ---------------------------------------------------------------- 1011

void Skill1011_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (skillData) Init();
}

void Skill1011_Bullet::Init() {
    SetAttackRange(false, true);
    CachedTransform().SetLocalPosition(kAuraLift);
}

void Skill1011_Bullet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    PlayerSystem* squad = Player();
    // Without a squad or a record the aura neither moves nor pulses.
    if (squad == nullptr || !skillData) return;
    // Moved before Attack, so a pulse is centred on where the squad is in this frame.
    CachedTransform().SetPosition(squad->CachedTransform().Position());
    SetScale(true);
    Attack();
}

// The timer must pass the interval, and the excess is dropped. With an interval of 0.5 and frames
// of 0.2 s it reads 0.2, 0.4, 0.6, so a hit comes every 0.6 s. A long frame still gives a single
// hit.
void Skill1011_Bullet::Pulse(float interval, bool isMax, bool isLoop) {
    shootIntervel_timer += engine::Time::DeltaTime();
    if (shootIntervel_timer <= interval) return;
    shootIntervel_timer = 0.f;
    Damage(CachedTransform(), isMax, isLoop, false, false);
}

void Skill1011_Bullet::Attack() {
    Pulse(LevelRow(*this).SkillDamageRate(), false, false);
}

// The centre is a parameter because the pulses use the aura itself and a slam uses the enemy that
// landed.
void Skill1011_Bullet::Damage(const engine::Transform& use, bool isMax, bool isLoop, bool isText,
                              bool isPlaySound) {
    areahits::KeepEnemies(SkillUtility::GetSphereObj(use, engine::Vector3(), GetAttackRange(),
                                                     Constant::Layer::MonsterLayerMask()),
                          m_Targets);
    // Loops over a local copy, so a refill of m_Targets during a hit cannot invalidate the
    // iteration.
    const std::vector<Enemy*> targets = m_Targets;
    for (Enemy* enemy : targets)
        ApplyDamage(enemy, isMax, isLoop, false, isText, 0.f, isPlaySound, -1, DamageType::NONE,
                    EffectType::怪物死亡血渍);
}

void Skill1011_Bullet_Max01::Init() {
    SetAttackRange(true, true);
    CachedTransform().SetLocalPosition(kAuraLift);
}

void Skill1011_Bullet_Max01::Attack() {
    Pulse(EvolutionRow(*this).EffectDamageRate(), true, false);
}

void Skill1011_Bullet_Max02::Init() {
    Skill1011_Bullet_Max01::Init();
    // Starts the count towards the stun afresh, leaving nothing from an earlier showing.
    attackNum = 0;
}

void Skill1011_Bullet_Max02::Attack() {
    const DRNewMaxSkillPPF& evolution = EvolutionRow(*this);
    // Keeps the time as Pulse does, but inline, because the hit depends on the pulse count.
    shootIntervel_timer += engine::Time::DeltaTime();
    if (shootIntervel_timer <= evolution.EffectDamageRate()) return;
    shootIntervel_timer = 0.f;
    ++attackNum;
    // With a limit of 3, pulses 1 and 2 only hurt and the third also stuns, after which the count
    // restarts. Pulses are counted, not hits, so one that finds nobody counts as well.
    const bool stun = evolution.EffectCountLimit() <= attackNum;
    areahits::KeepEnemies(SkillUtility::GetSphereObj(CachedTransform(), engine::Vector3(), GetAttackRange(),
                                                     Constant::Layer::MonsterLayerMask()),
                          m_Hit);
    const std::vector<Enemy*> targets = m_Hit;
    for (Enemy* enemy : targets)
        ApplyDamage(enemy, true, false, false, false, stun ? evolution.EffectContinuedTime() : 0.f, false, -1,
                    stun ? DamageType::眩晕 : DamageType::NONE, EffectType::怪物死亡血渍);
    if (stun) attackNum = 0;
}

// ---------------------------------------------------------------- 1023

void Skill1023_Bullet::Init() {
    Skill1011_Bullet::Init();
    // Worked out once here: a cooldown of 10 with a coefficient of 0.8 gives 8 s, and a later
    // change of the coefficient waits for the next Init.
    continueTime = LevelRow(*this).SkillCD() * GlobalCDCoefficient();
}

void Skill1023_Bullet::OnUpdate(float elapse, float realElapse) {
    Skill1011_Bullet::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    // This timer runs on even when the base update returned early for lack of a squad.
    t += elapse;
    if (continueTime <= t) {
        t = 0.f;
        DownAttack();
    }
}

void Skill1023_Bullet::Attack() {
    // The pulses count as repeated hits, while the slam in EnemyFloatIE passes isLoop as false.
    Pulse(LevelRow(*this).SkillDamageRate(), false, true);
}

void Skill1023_Bullet::DownAttack() {
    m_Found = SkillUtility::GetSphereByEnemy(CachedTransform(), engine::Vector3(), GetAttackRange());
    // With nobody in range the turn is spent, and the next try comes after a full continueTime.
    if (!m_Found.empty()) SetEnemyFloat(m_Found);
}

// A single entry is a fixed count, and the first two of a longer list are the bounds of a random
// one. A count of 3 with 2 found gives 2. With none found the result is still 1, since the upper
// bound may not drop below the lower, so the callers also stop at the list's size.
int Skill1023_Bullet::LiftCount(const std::vector<int>& counts, int found) const {
    // The content check refuses an empty list; at run time it lifts one.
    int n = counts.empty() ? 1 : counts[0];
    if (counts.size() >= 2) n = engine::Random::Range(counts[0], counts[1]);
    return std::clamp(n, 1, std::max(found, 1));
}

void Skill1023_Bullet::SetEnemyFloat(const std::vector<Enemy*>& enemies) {
    const int n = LiftCount(LevelRow(*this).BulletCount(), static_cast<int>(enemies.size()));
    // Takes the first n in the query's order. Each routine gets a handle, because an enemy may be
    // gone before its flight ends.
    for (int i = 0; i < n && i < static_cast<int>(enemies.size()); ++i)
        StartRoutine(EnemyFloatIE(fw::EntityHandle<Enemy>(enemies[static_cast<size_t>(i)]), SlamIsMax()));
}

void Skill1023_Bullet_Max01::SetEnemyFloat(const std::vector<Enemy*>& enemies) {
    // Differs from the base in taking the count from the evolution row and making each slam an
    // evolution hit.
    const int n = LiftCount(EvolutionRow(*this).BulletCount(), static_cast<int>(enemies.size()));
    for (int i = 0; i < n && i < static_cast<int>(enemies.size()); ++i)
        StartRoutine(EnemyFloatIE(fw::EntityHandle<Enemy>(enemies[static_cast<size_t>(i)]), true));
}

// The handle is resolved again after each wait, as a raw pointer is good only until the next
// co_await. If the enemy is gone, the routine simply ends.
engine::Routine Skill1023_Bullet::EnemyFloatIE(fw::EntityHandle<Enemy> handle, bool isMax) {
    Enemy* enemy = handle.Get();
    if (enemy == nullptr) co_return;
    // Held for the whole flight, because the landing visual still needs it after many frames.
    const std::shared_ptr<SkillBulletDataLevel> record = skillData;
    ShowSkillBullet("Skill1023_Float",
                    std::make_shared<SkillBulletDataLevel>(record->skillData, &enemy->CachedTransform(), 1));
    // Off before the first step, so that the agent does not steer the enemy while the routine
    // moves it.
    enemy->EnableAgent(false);
    // Listed before the first wait, so a hide at any point of the flight finds the enemy.
    m_Lifted.push_back(handle);
    float h = 0.f;
    float v = LiftSpeed;
    // Captures by reference, so it follows the pointer as it is resolved again and the new speed
    // set for the fall.
    auto step = [&](float sign) {
        const float d = v * engine::Time::DeltaTime();
        h += sign * d;
        Raise(*enemy, sign * d);
    };
    step(1.f);
    co_await engine::NextFrame{};
    while ((enemy = handle.Get()) != nullptr && h < LiftHeight) {
        step(1.f);
        co_await engine::NextFrame{};
    }
    if (enemy == nullptr) co_return;
    // The rise may end a little above LiftHeight. Dividing the height actually reached keeps the
    // fall at FallSeconds: 3 up with 0.5 s would give a speed of 6.
    v = h / FallSeconds;
    while ((enemy = handle.Get()) != nullptr && h > 0.f) {
        step(-1.f);
        co_await engine::NextFrame{};
    }
    if ((enemy = handle.Get()) == nullptr) co_return;
    // Landing: on the ground where it rose, its agent back on, everything around it hurt.
    SetHeight(*enemy, 0.f);
    // Comes after the height is set, because the last falling step can go below the ground and the
    // agent should start on it.
    enemy->EnableAgent(true);
    // Taken off the list before the damage, since the enemy is down and OnHide has nothing left to
    // restore.
    std::erase_if(m_Lifted, [enemy](const fw::EntityHandle<Enemy>& lifted) { return lifted.Get() == enemy; });
    Damage(enemy->CachedTransform(), isMax, false, true, true);
    // The slam can reach the landed enemy too, so it may be gone by now.
    if ((enemy = handle.Get()) != nullptr)
        ShowSkillBullet("Skill1023_Float_Boom", std::make_shared<SkillBulletDataLevel>(
                                                    record->skillData, &enemy->CachedTransform(), 2));
}

void Skill1023_Bullet::OnHide(bool isShutdown, const std::any& userData) {
    // The routines end with the hide: whoever is still in the air comes down at once, unhurt.
    for (const fw::EntityHandle<Enemy>& lifted : m_Lifted)
        if (Enemy* enemy = lifted.Get()) {
            SetHeight(*enemy, 0.f);
            enemy->EnableAgent(true);
        }
    // Emptied so that the next showing does not set down enemies from this one.
    m_Lifted.clear();
    Skill1011_Bullet::OnHide(isShutdown, userData);
}

void Skill1023_Bullet_Max01::Init() {
    SetAttackRange(true, true);
    // Has to precede SetLocalPosition, which is relative to the parent.
    SetParent();
    CachedTransform().SetLocalPosition(kAuraLift);
    continueTime = EvolutionRow(*this).EffectCD() * GlobalCDCoefficient();
}

void Skill1023_Bullet_Max01::Attack() {
    Pulse(EvolutionRow(*this).EffectDamageRate(), true, true);
}

// ---------------------------------------------------------------- visuals

void Skill1023_Float::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    // Scheduled even without a record, so the visual does not linger.
    CallLater("HideSelf", Seconds);
}

void Skill1023_Float::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    // Follows the enemy through its flight; once the parent is gone it stays at the last position.
    if (const engine::Transform* parent = skillData->Parent.Get())
        CachedTransform().SetPosition(parent->Position());
}

void Skill1023_Float_Boom::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    // Placed once and not followed, so the boom stays at the landing point when the enemy walks
    // on.
    if (const engine::Transform* parent = skillData->Parent.Get())
        CachedTransform().SetPosition(parent->Position());
    SetAttackRange(false, true);
    CallLater("HideSelf", Seconds);
}

} // namespace game
