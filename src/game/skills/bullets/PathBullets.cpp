/*
 * Moves skill bullets along curved, bouncing, returning and chained paths and applies their
 * damage. Each OnShow places the bullet and reads its speed or heading from the level or evolution
 * row, OnUpdate advances it, and hits come from timed sphere queries, trigger contacts or, for the
 * chain, all at once on show. Several classes skip the base update and end themselves by their own
 * time or distance. The helpers at the top share the squad lookup and the hit arguments, so the
 * classes differ mainly in motion.
 */
#include "game/skills/bullets/PathBullets.h"

#include <cmath>
#include <cstdlib>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/Constant.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "tween/Tweens.h"

namespace game {

namespace {

using bulletparts::EvolutionRow;
using bulletparts::LevelRow;

const engine::Vector3 kUp(0.f, 1.f, 0.f);

// The squad's position, or null without a squad.
const engine::Transform* SquadTransform() {
    PlayerSystem* squad = SkillBulletBase::Player();
    return squad != nullptr ? &squad->CachedTransform() : nullptr;
}

// A missing squad counts as not alive, so callers need one test only.
bool SquadAlive() {
    PlayerSystem* squad = SkillBulletBase::Player();
    return squad != nullptr && !squad->IsDead();
}

// Holds the long ApplyDamage argument list in one place; callers vary only the evolved flag and
// the hit effect.
void DefaultHit(SkillBulletBase& bullet, TargetableObject* target, bool isMax, bool isPlayHitEffect = true) {
    bullet.ApplyDamage(target, isMax, false, isPlayHitEffect, true, 0.f, true, -1, DamageType::NONE,
                       EffectType::怪物死亡血渍);
}

// A contact hit followed by the penetration check.
void PenetratingContact(SkillBulletBase& bullet, engine::Collider& other, bool isMax) {
    // A hidden bullet ignores contacts, so none of them hurts or counts toward penetration after
    // it has ended.
    if (!bullet.Visible()) return;
    Enemy* enemy = bulletparts::QualifyingEnemy(other);
    if (enemy == nullptr) return;
    // The hit comes before the check, so the contact that ends the bullet still hurts its enemy.
    DefaultHit(bullet, enemy, isMax);
    bullet.CheckMaxPenetrate();
}

} // namespace

// ---------------------------------------------------------------- timed area

void TimedAreaBullet::HitAroundEvery(float interval, bool isMax) {
    // Callers must advance the timer themselves before calling. The overshoot is dropped: with an
    // interval of 0.5 and updates of 0.2, the hit falls at 0.6 and counting restarts from 0.
    if (m_TempDamageTimer < interval) return;
    m_TempDamageTimer = 0.f;
    // The targets are copied out of the query's list because a hit may start another query and
    // change that list during the loop.
    bulletparts::CopyTargets(SkillUtility::GetSphereObj(CachedTransform(), engine::Vector3(),
                                                        GetAttackRange(),
                                                        Constant::Layer::MonsterLayerMask()),
                             m_Targets);
    for (TargetableObject* target : m_Targets)
        DefaultHit(*this, target, isMax, false);
}

// ---------------------------------------------------------------- boomerang

void Skill1027_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(false, false);
    engine::Transform& transform = CachedTransform();
    // The position must be set before GetTarget, which measures the heading from it.
    if (const engine::Transform* squad = SquadTransform()) transform.SetPosition(squad->Position() + kUp);
    targetPos = transform.Position();
    GetTarget();
    moveSpeed = initMoveSpeed = LevelRow(*this).BulletSpeed();
    m_TempDamageTimer = 0.f;
}

void Skill1027_Bullet::GetTarget() {
    engine::Transform& transform = CachedTransform();
    const engine::Transform* squad = SquadTransform();
    const std::vector<Enemy*>* found =
        squad != nullptr
            ? &SkillUtility::GetSphereEnemy(squad->Position(), LevelRow(*this).BulletMaxRange(), false)
            : nullptr;
    if (found != nullptr && !found->empty()) {
        const engine::Vector3 to = found->front()->CachedTransform().Position() - transform.Position();
        // Yaw 0 points along +z, so x goes first: an offset of 3 in x and 3 in z gives 45 degrees.
        // The height difference is ignored and the flight stays level.
        const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        transform.SetEulerAngles(engine::Vector3(0.f, yaw, 0.f));
    } else {
        bulletparts::RaiseYaw(transform, static_cast<float>(CommonUtility::GetMathRandom(0, 360)));
    }
}

void Skill1027_Bullet::OnUpdate(float elapse, float realElapse) {
    (void)realElapse;
    // The base update is not called here; damage timer and lifetime are both counted in this
    // method.
    m_TempDamageTimer += elapse;
    Move(elapse);
    Attack();
    m_lifeTime += elapse;
    if (m_lifeTime > LevelRow(*this).BulletLifeTile()) {
        m_lifeTime = 0.f;
        HideSelf();
    }
}

void Skill1027_Bullet::Move(float elapse) {
    engine::Transform& transform = CachedTransform();
    const DRNewSkillPPF& level = LevelRow(*this);
    // maxDis grows only in this first phase, so once it has passed the range the flight stays in
    // the braking branch. There, a launch speed of 10 with SkillRangeAngle 20 falls to 0 after
    // half a second and to -10 after a full one, where the clamp holds it.
    if (maxDis <= level.BulletMaxRange()) {
        maxDis += moveSpeed * elapse;
    } else {
        moveSpeed =
            engine::Mathf::Clamp(moveSpeed - level.SkillRangeAngle() * elapse, -initMoveSpeed, initMoveSpeed);
        // The random turn is drawn once per flight; drawing it in each update would make the
        // heading jitter.
        if (!isMaxDistance) {
            ramdEuler = transform.EulerAngles();
            ramdEuler.y += engine::Random::Range(-10.f, 10.f);
            isMaxDistance = true;
        }
        // The factor is a share of the turn still left: an update of 0.02 s covers 4 % of it, so
        // the turn starts quickly and eases out.
        transform.SetRotation(engine::Quaternion::Lerp(transform.Rotation(),
                                                       engine::Quaternion::Euler(ramdEuler), 2.f * elapse));
    }
    // A negative speed carries the bullet backwards, so it returns without turning round.
    bulletparts::MoveForward(transform, elapse * moveSpeed);
}

void Skill1027_Bullet::Attack() {
    HitAroundEvery(LevelRow(*this).SkillDamageRate(), false);
}

void Skill1027_Bullet::OnHide(bool isShutdown, const std::any& userData) {
    SkillBulletBase::OnHide(isShutdown, userData);
    // Cleared so that the next flight draws a new turn instead of steering to the old one.
    isMaxDistance = false;
    ramdEuler = engine::Vector3();
}

// ---------------------------------------------------------------- spiral

void Skill1027_Bullet_Max01::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(true, false);
    engine::Transform& transform = CachedTransform();
    if (const engine::Transform* parent = skillData->Parent.Get()) {
        transform.SetPosition(parent->Position() + kUp);
        engine::Vector3 euler = parent->EulerAngles();
        // SkillNum is used as degrees added to the parent's yaw, so bullets with different numbers
        // start in different directions.
        euler.y += static_cast<float>(skillData->SkillNum);
        transform.SetEulerAngles(euler);
    }
    // The pivot is taken once, after placement, so the spiral stays around its starting point even
    // if the parent moves on.
    targetPos = transform.Position();
    moveSpeed = EvolutionRow(*this).BulletSpeed();
}

void Skill1027_Bullet_Max01::OnUpdate(float elapse, float realElapse) {
    (void)realElapse;
    m_TempDamageTimer += elapse;
    engine::Transform& transform = CachedTransform();
    // The turn is an angular speed times the elapsed time: 90 degrees per second over 0.02 s gives
    // 1.8 degrees. The forward step that follows is what widens the circle.
    transform.RotateAround(targetPos, kUp, EvolutionRow(*this).EffectDamageAngle() * elapse);
    bulletparts::MoveForward(transform, elapse * moveSpeed);
    Attack();
    m_lifeTime += elapse;
    if (m_lifeTime > EvolutionRow(*this).EffectContinuedTime()) {
        m_lifeTime = 0.f;
        HideSelf();
    }
}

void Skill1027_Bullet_Max01::Attack() {
    HitAroundEvery(EvolutionRow(*this).EffectDamageRate(), true);
}

// ---------------------------------------------------------------- bouncing orb

void Skill1028_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(false, true);
    engine::Transform& transform = CachedTransform();
    bulletparts::RaiseYaw(transform, static_cast<float>(CommonUtility::GetMathRandom(0, 360)));
    if (const engine::Transform* parent = skillData->Parent.Get())
        transform.SetPosition(parent->Position() + kUp);
}

// There is no base update and no lifetime count here, so flying alone does not end the orb.
void Skill1028_Bullet::OnUpdate(float elapse, float realElapse) {
    (void)realElapse;
    engine::Transform& transform = CachedTransform();
    // The edge is handled before the step, so the step already follows the new heading. A step
    // that crosses an edge is corrected in the next update.
    CheckBoundary(transform);
    bulletparts::MoveForward(transform, elapse * LevelRow(*this).BulletSpeed());
}

void Skill1028_Bullet::CheckBoundary(engine::Transform& orb) {
    // Without a main camera there is no view to bounce off, and the orb flies straight on.
    if (const engine::Camera* camera = engine::Camera::Main()) bulletparts::BounceOffView(*camera, orb);
}

void Skill1028_Bullet::OnTriggerEnter(engine::Collider& other) {
    PenetratingContact(*this, other, false);
}

// ---------------------------------------------------------------- wandering orb

void Skill1028_Bullet_Max::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(true, true);
    SetTime(true);
    engine::Transform& transform = CachedTransform();
    bulletparts::RaiseYaw(transform, static_cast<float>(CommonUtility::GetMathRandom(0, 360)));
    if (const engine::Transform* squad = SquadTransform()) transform.SetPosition(squad->Position() + kUp);
    // Must follow the placement, because the goal takes its height from the orb.
    GetTarget();
    waitTime = 0.f;
    isAttack = false;
}

void Skill1028_Bullet_Max::GetTarget() {
    const engine::Transform* squad = SquadTransform();
    // Without a squad the previous goal stays in force.
    if (squad == nullptr) return;
    const float radius = EvolutionRow(*this).EffectDamageAngle();
    const std::vector<Enemy*>& found = SkillUtility::GetSphereEnemy(squad->Position(), radius, false);
    engine::Vector3 point;
    if (found.empty()) {
        point = squad->Position() + engine::Random::InsideUnitSphere() * radius;
    } else {
        Enemy* chosen = found.front();
        // A first enemy of another type is kept as the goal. Only a NORMAL one is exchanged for a
        // random pick from the whole list, which may be the same enemy again.
        if (chosen->GetEnemyType() == EnemyType::NORMAL)
            chosen =
                found[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(found.size())))];
        tar = chosen;
        point = chosen->CachedTransform().Position();
    }
    // fwd holds a point, not a direction: where the enemy stood at the time of choosing, which is
    // not updated as it moves. Using the orb's own height keeps the path level and the arrival
    // distance horizontal.
    fwd = engine::Vector3(point.x, CachedTransform().Position().y, point.z);
}

void Skill1028_Bullet_Max::OnUpdate(float elapse, float realElapse) {
    (void)realElapse;
    // With the squad dead or gone, the orb stops moving and its wait stands still too.
    if (!SquadAlive()) return;
    const DRNewMaxSkillPPF& evolution = EvolutionRow(*this);
    engine::Transform& transform = CachedTransform();
    // While waiting the orb does not steer, but the step at the end still runs, so it glides on
    // through the goal before choosing again.
    if (isAttack) {
        waitTime += elapse;
        if (waitTime > evolution.EffectDamageRate()) {
            isAttack = false;
            waitTime = 0.f;
            GetTarget();
        }
    } else {
        const float d = engine::Vector3::Distance(transform.Position(), fwd);
        // Being farther than ArriveDistance also keeps the division by d away from zero. The turn
        // sharpens as the orb closes in: at speed 10 and 0.02 s the factor is 0.0125 at distance 8
        // and 0.025 at distance 4.
        if (d > ArriveDistance)
            transform.SetForward(engine::Vector3::Lerp(transform.Forward(), fwd - transform.Position(),
                                                       elapse / d * evolution.BulletSpeed() * 0.5f));
        else
            isAttack = true;
    }
    bulletparts::MoveForward(transform, elapse * evolution.BulletSpeed());
}

void Skill1028_Bullet_Max::OnTriggerEnter(engine::Collider& other) {
    PenetratingContact(*this, other, true);
}

// ---------------------------------------------------------------- returning blade

void Skill1029_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(false, true);
    engine::Transform& transform = CachedTransform();
    if (const engine::Transform* squad = SquadTransform()) transform.SetPosition(squad->Position());
    const float spread = LevelRow(*this).SkillRangeAngle();
    const engine::Camera* camera = engine::Camera::Main();
    const float cameraYaw = camera != nullptr ? camera->GetTransform().EulerAngles().y : 0.f;
    const float r = engine::Random::Range(0.f, spread);
    const float s = CommonUtility::GetMathRandom(0, 2) == 0 ? 1.f : -1.f;
    // The launch leaves the camera's yaw by up to the spread on either side: camera 90, r 12 and s
    // -1 give 78. Without a camera the base yaw is 0.
    const float yaw = cameraYaw + s * r;
    transform.SetEulerAngles(engine::Vector3(0.f, yaw, 0.f));
    initDownDir = downDir = yaw;
    // The return offset is added to the launch yaw, not to the camera's, so the two can add up: 78
    // with an offset of 20 gives 98.
    downDir += engine::Random::Range(-spread, spread);
    add = 0.f;
    moveSpeed = initMoveSpeed = LevelRow(*this).BulletSpeed();
}

void Skill1029_Bullet::OnUpdate(float elapse, float realElapse) {
    engine::Transform& transform = CachedTransform();
    const float step = moveSpeed * elapse;
    // The step is signed, so maxDis shrinks on the way back. Braking stops once it is within the
    // range again, which leaves the return at roughly the launch speed: from 10, the blade
    // overshoots by about 2.5, covers that again while reaching about -10, and then keeps that
    // speed.
    maxDis += step;
    bulletparts::MoveForward(transform, step);
    if (maxDis > LevelRow(*this).BulletMaxRange()) moveSpeed -= Deceleration * elapse;
    if (moveSpeed < 0.f) {
        // Growing by 2 per second, add completes the turn to downDir half a second after the speed
        // has become negative.
        add += 2.f * elapse;
        transform.SetEulerAngles(engine::Vector3(0.f, engine::Mathf::Lerp(initDownDir, downDir, add), 0.f));
    }
    // The base update does the ageing and may hide the blade, so it comes after the motion.
    SkillBulletBase::OnUpdate(elapse, realElapse);
}

void Skill1029_Bullet::OnTriggerEnter(engine::Collider& other) {
    PenetratingContact(*this, other, false);
}

// ---------------------------------------------------------------- straight blade

void Skill1029_Bullet_Max::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(true, true);
    engine::Transform& transform = CachedTransform();
    if (const engine::Transform* squad = SquadTransform()) transform.SetPosition(squad->Position());
    // The position comes from the squad but the heading from the parent; if the parent is gone,
    // the blade keeps the rotation it had.
    if (const engine::Transform* parent = skillData->Parent.Get()) {
        engine::Vector3 euler = parent->EulerAngles();
        euler.y += static_cast<float>(skillData->SkillNum);
        transform.SetEulerAngles(euler);
    }
    moveSpeed = LevelRow(*this).BulletSpeed();
}

void Skill1029_Bullet_Max::OnUpdate(float elapse, float realElapse) {
    (void)realElapse;
    const float step = moveSpeed * elapse;
    bulletparts::MoveForward(CachedTransform(), step);
    maxDis += step;
    // Distance, not time, ends this flight. The test follows the move, so the blade can pass the
    // limit by up to one step.
    if (maxDis > EvolutionRow(*this).EffectDamageAngle()) HideSelf();
}

void Skill1029_Bullet_Max::OnTriggerEnter(engine::Collider& other) {
    PenetratingContact(*this, other, true);
}

// ---------------------------------------------------------------- crossing sweep

void Skill4001_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(false, true);
    engine::Transform& transform = CachedTransform();
    // A tween left from an earlier use would go on moving the transform and fight the new
    // placement.
    tween::KillTweensOf(transform);
    if (const engine::Transform* squad = SquadTransform()) transform.SetPosition(squad->Position());
    const float k = engine::Random::Range(70.f, 90.f);
    // TargetPos serves as Euler angles here, not as a place. Index 0 gets no turn, index 1 gets 70
    // to 90 degrees and index 2 gets 140 to 180, as k is drawn once per bullet.
    transform.SetEulerAngles(skillData->TargetPos +
                             engine::Vector3(0.f, k * static_cast<float>(skillData->SkillNum), 0.f));
    // The forward direction is read after the rotation, and the centre is saved before the bullet
    // moves to its start. A range of 6 makes a path of 12 units, crossed at an average of 48 units
    // per second.
    const engine::Vector3 reach = transform.Forward() * LevelRow(*this).BulletMaxRange();
    const engine::Vector3 centre = transform.Position();
    transform.SetPosition(centre + reach);
    tween::MoveTo(transform, centre - reach, CrossSeconds).Step(tween::StepKind::Physics);
}

void Skill4001_Bullet::OnHide(bool isShutdown, const std::any& userData) {
    // Stopped before the base hide, so the sweep cannot move a bullet that is no longer shown.
    tween::KillTweensOf(CachedTransform());
    SkillBulletBase::OnHide(isShutdown, userData);
}

void Skill4001_Bullet::OnTriggerEnter(engine::Collider& other) {
    if (!Visible()) return;
    // There is no penetration check, so the number of enemies hurt is not limited here.
    if (Enemy* enemy = bulletparts::QualifyingEnemy(other)) DefaultHit(*this, enemy, false, false);
}

// ---------------------------------------------------------------- chain lightning

void Skill1036_Bullet::OnInit(const std::any& userData) {
    SkillBulletBase::OnInit(userData);
    std::vector<engine::LineRenderer*> lines = GetGameObject().FindAllInChildren<engine::LineRenderer>(true);
    // A missing line is tolerated at this stage; OnShow looks again and reports it.
    line = lines.empty() ? nullptr : lines.front();
}

void Skill1036_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    if (line == nullptr) {
        line = bulletparts::RequireLine(*this, ClassName());
        if (line == nullptr) return;
    }
    SetAttackRange(false, true);
    SetBulletByFirePos(false);
    engine::Transform& transform = CachedTransform();
    engine::Vector3 target = skillData->TargetPos;
    // A target that still exists gives its current position; otherwise the stored TargetPos is
    // used.
    if (TargetableObject* first = skillData->Target.Get()) target = first->CachedTransform().Position();
    targetPos = engine::Vector3(target.x, transform.Position().y, target.z);
    const std::vector<int>& penetrate = LevelRow(*this).PenetrateCount();
    // An empty list means no further links, so only the first target is struck.
    attackNum = penetrate.empty() ? 0 : penetrate.front();
    if (engine::Transform* parent = skillData->Parent.Get())
        bulletparts::AddEffect(EffectId, parent, EffectSeconds);
    // Attack reads targetPos and attackNum, so both must be set before it.
    Attack();
    bulletparts::PlayGameSound(CommonUtility::GetMathRandomLR(21901, 21903));
}

void Skill1036_Bullet::Attack() {
    if (!skillData || line == nullptr) return;
    engine::Transform& transform = CachedTransform();
    Damage(skillData->Target.Get());
    line->SetPointCount(2);
    line->SetPoint(0, transform.Position());
    line->SetPoint(1, targetPos);
    // Link i searches around point i + 1 and writes point i + 2. With attackNum 2 and enough
    // enemies, points 2 and 3 are added to the first two, making four.
    for (int i = 0; i < attackNum; ++i) {
        const std::vector<Enemy*>& near =
            SkillUtility::GetSphereEnemy(line->GetPoint(i + 1), GetAttackRange(), true);
        // A lone enemy in the list ends the chain as well as an empty list does.
        if (near.size() < 2) break;
        Enemy* next = near.front();
        // The enemy and its position are taken out before Damage, because the hit may run another
        // query that refills the list behind near.
        const engine::Vector3 at = next->CachedTransform().Position();
        line->SetPointCount(line->PointCount() + 1);
        Damage(next);
        line->SetPoint(i + 2, engine::Vector3(at.x, transform.Position().y, at.z));
    }
    // Starts at 1 because point 0 is the fire point, which got its own effect in OnShow.
    for (int i = 1; i < line->PointCount(); ++i)
        bulletparts::AddEffect(EffectId, line->GetPoint(i), engine::Quaternion::Identity(), EffectSeconds);
}

void Skill1036_Bullet::Damage(TargetableObject* target) {
    // Without a target the damage is skipped, but the first segment is still drawn to targetPos.
    if (target != nullptr) DefaultHit(*this, target, false);
}

void Skill1036_Bullet::OnUpdate(float elapse, float realElapse) {
    // Only the start follows the parent; the links stay where the enemies were struck.
    if (line != nullptr && skillData)
        if (const engine::Transform* parent = skillData->Parent.Get()) line->SetPoint(0, parent->Position());
    SkillBulletBase::OnUpdate(elapse, realElapse);
}

void Skill1036_Bullet_Max::OnShow(const std::any& userData) {
    // The whole chain is struck inside this call, so its searches use the level range, while the
    // overridden Damage already makes the hits evolved.
    Skill1036_Bullet::OnShow(userData);
    // The base show may have failed for want of a line, and a hidden bullet must not be set up
    // further.
    if (!skillData || !Visible()) return;
    SetAttackRange(true, true);
    SetBulletByFirePos(true);
}

void Skill1036_Bullet_Max::Damage(TargetableObject* target) {
    if (target != nullptr) DefaultHit(*this, target, true);
}

} // namespace game
