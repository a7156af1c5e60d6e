/*
 * Flies discs that bounce inside the camera's view, and the small shots that the evolved disc
 * sheds. Fly checks the boundary and then steps forward; a bounce raises moveSpeed, and
 * ResetMoveSpeed draws it back towards initMoveSpeed. The evolved disc adds a timer whose Attack
 * spawns a ring of shots, handing them its own transform as their parent. A shot takes its
 * starting pose from that parent and then measures its own flight. Contacts of discs and shots go
 * through ContactHit.
 */
#include "game/skills/bullets/DiscBullets.h"

#include <algorithm>
#include <memory>

#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectType.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "tween/Tweens.h"

namespace game {

namespace {

using bulletparts::EvolutionRow;
using bulletparts::LevelRow;

const engine::Vector3 kUp(0.f, 1.f, 0.f);

void ContactHit(SkillBulletBase& bullet, engine::Collider& other, bool isMax, bool isLoop) {
    // Contacts can still arrive for a bullet that an earlier hit has hidden; they do no damage.
    if (!bullet.Visible()) return;
    Enemy* enemy = bulletparts::QualifyingEnemy(other);
    if (enemy == nullptr) return;
    bullet.ApplyDamage(enemy, isMax, isLoop, false, true, 0.f, true, -1, DamageType::NONE,
                       EffectType::怪物死亡血渍);
    // Checked after the damage, so the enemy that uses up the allowance is still hurt.
    bullet.CheckMaxPenetrate();
}

} // namespace

// ---------------------------------------------------------------- disc

void Skill1026_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(false, true);
    engine::Transform& transform = CachedTransform();
    bulletparts::RaiseYaw(transform, static_cast<float>(CommonUtility::GetMathRandom(0, 360)));
    if (const engine::Transform* parent = skillData->Parent.Get())
        transform.SetPosition(parent->Position() + kUp);
    initMoveSpeed = moveSpeed = LevelRow(*this).BulletSpeed();
    // Comes after SetAttackRange, because Show takes the scale it finds as the size to grow to.
    Show();
}

void Skill1026_Bullet::Show() {
    engine::Transform& transform = CachedTransform();
    initScale = transform.LocalScale();
    transform.SetLocalScale(engine::Vector3());
    tween::ScaleTo(transform, initScale, GrowSeconds);
}

void Skill1026_Bullet::Hide() {
    tween::ScaleTo(CachedTransform(), engine::Vector3(), GrowSeconds);
    // The call comes 0.1 s after the 0.5 s shrink has ended, so the disc does not vanish while it
    // is still visible.
    CallLater("HideSelf", HideSeconds);
}

void Skill1026_Bullet::ResetMoveSpeed() {
    moveSpeed -= SpeedFall * engine::Time::DeltaTime();
    // With a base of 8 and a factor of 2, a bounce gives 16, which takes 0.8 s to fall back to 8.
    // The clamp needs its lower bound to be no greater than its upper, so the base must not be
    // negative nor the factor below 1.
    moveSpeed = std::clamp(moveSpeed, initMoveSpeed, initMoveSpeed * moveSpeedUp);
}

void Skill1026_Bullet::CheckBoundary(engine::Transform& pos) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the disc neither bounces nor slows; it flies on at its current speed.
    if (camera == nullptr) return;
    if (bulletparts::BounceOffView(*camera, pos)) moveSpeed = initMoveSpeed * moveSpeedUp;
    ResetMoveSpeed();
}

void Skill1026_Bullet::Fly(float elapse) {
    engine::Transform& transform = CachedTransform();
    // The boundary is checked before the step, so a disc can stand past an edge for one frame
    // until the next update brings it back.
    CheckBoundary(transform);
    bulletparts::MoveForward(transform, moveSpeed * elapse);
}

void Skill1026_Bullet::OnUpdate(float elapse, float realElapse) {
    // Goes to SceneEntity's update directly, not through SkillBulletBase's.
    SceneEntity::OnUpdate(elapse, realElapse);
    if (skillData) Fly(elapse);
}

void Skill1026_Bullet::OnTriggerEnter(engine::Collider& other) {
    // HitIsMax is virtual, so the evolved disc shares this handler and still deals its evolved
    // damage.
    ContactHit(*this, other, HitIsMax(), false);
}

// ---------------------------------------------------------------- evolved disc

void Skill1026_BulletMax::OnShow(const std::any& userData) {
    Skill1026_Bullet::OnShow(userData);
    if (!skillData) return;
    // Has to precede the second Show: the first one left the scale at zero, and Show would
    // otherwise grow the disc to nothing.
    SetAttackRange(true, true);
    CancelCalls();
    Show();
    moveSpeed = EvolutionRow(*this).BulletSpeed();
}

void Skill1026_BulletMax::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    attackTime += elapse;
    Attack();
    Fly(elapse);
}

void Skill1026_BulletMax::Attack() {
    const DRNewMaxSkillPPF& evolution = EvolutionRow(*this);
    if (attackTime <= evolution.EffectDamageRate()) return;
    attackTime = 0.f;
    const std::vector<int>& counts = evolution.SummonObjectCount();
    // The content check refuses an empty list; a disc shown from one sheds nothing.
    const int n = counts.empty() ? 0 : counts[0];
    // Whole degrees only: 8 shots stand 45 apart, while 7 stand 51 apart and leave a last gap of
    // 54. The test for n also keeps the division from a zero count.
    const int step = n > 0 ? 360 / n : 0;
    for (int i = 0; i < n; ++i)
        ShowSkillBullet("Skill1026_BulleMini",
                        std::make_shared<SkillBulletDataLevel>(skillData->skillData, skillData->maxSkillData,
                                                               &CachedTransform(), step * i, 1));
}

// ---------------------------------------------------------------- small shot

void Skill1026_BulleMini::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(true, true);
    engine::Transform& transform = CachedTransform();
    if (const engine::Transform* parent = skillData->Parent.Get()) {
        transform.SetPosition(parent->Position());
        // The pose is copied once, so the shot does not follow the disc afterwards. The rotation
        // must be set before RaiseYaw, which adds to the yaw it finds: the third of 8 shots leaves
        // 90 degrees off the disc's heading.
        transform.SetRotation(parent->Rotation());
    }
    bulletparts::RaiseYaw(transform, static_cast<float>(skillData->SkillNum));
}

void Skill1026_BulleMini::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    const DRNewMaxSkillPPF& evolution = EvolutionRow(*this);
    const float d = evolution.SummonObjectSpeed() * elapse;
    maxDis += d;
    bulletparts::MoveForward(CachedTransform(), d);
    // The limit itself is still allowed: at 1 unit per update and a limit of 5, the shot hides on
    // its sixth step.
    if (maxDis > evolution.EffectDamageAngle()) {
        maxDis = 0.f;
        HideSelf();
    }
}

void Skill1026_BulleMini::OnTriggerEnter(engine::Collider& other) {
    ContactHit(*this, other, true, true);
}

} // namespace game
