/*
 * Drives the mines and thrown bombs of one skill and the blasts they turn into. A mine or bomb
 * waits on its fuse or a monster's touch, and both lead to its Attack, which calls Explode to show
 * a blast at the current position and hide the bullet. The blast then places itself, queries a
 * sphere around it and damages what it finds, all within its OnShow. Virtual Attack picks the
 * blast class for the explosives and the damage flags for the blasts. m_lifeTime is shared by the
 * fuse and the arming test, so BurnFuse must run every update.
 */
#include "game/skills/bullets/Skill1025_Bullet.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/TargetableObject.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"

namespace game {

namespace {

// A record without a level row gives a life of 0, so the fuse runs out on the first update that
// adds time.
float LevelLife(const SkillBulletDataLevel& record) {
    return record.skillData != nullptr ? record.skillData->BulletLifeTile() : 0.f;
}

} // namespace

// ---------------------------------------------------------------- shared steps

void Skill1025_Explosive::Explode(std::string_view blastClass, bool withEvolution, int effIndex) {
    // Fuse and touch can both call for the blast. Once the bullet is hidden a further call stops
    // here, so one bullet shows one blast.
    if (!Visible() || !skillData) return;
    ShowSkillBullet(blastClass, std::make_shared<SkillBulletDataLevel>(
                                    skillData->skillData, withEvolution ? skillData->maxSkillData : nullptr,
                                    CachedTransform().Position(), effIndex));
    HideSelf();
}

bool Skill1025_Explosive::IsMonsterTouch(const engine::Collider& other) {
    return Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::MonsterLayerMask());
}

// The return value tells the caller that the bullet has gone off and must not be moved any further
// in this update.
bool Skill1025_Explosive::BurnFuse(float elapse) {
    m_lifeTime += elapse;
    if (m_lifeTime <= LevelLife(*skillData)) return false;
    m_lifeTime = 0.f;
    Attack();
    return true;
}

void Skill1025_Explosive::TouchWhenArmed(const engine::Collider& other, float armTime) {
    // A touch before arming is dropped, not remembered: with an armTime of 1, an entry at 0.8 s
    // does nothing later by itself.
    if (IsMonsterTouch(other) && m_lifeTime > armTime) Attack();
}

// On null the bullet has already been hidden, so callers must return at once without placing it.
engine::Transform* Skill1025_Explosive::ParentOrHide(std::string_view what) {
    engine::Transform* parent = skillData->Parent.Get();
    if (parent == nullptr) {
        fw::Log::Error("Skill bullet {0}: {1}; it hides.", Id(), what);
        HideSelf();
    }
    return parent;
}

// ---------------------------------------------------------------- mine

void Skill1025_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(false, false);
    CachedTransform().SetPosition(skillData->TargetPos);
}

void Skill1025_Bullet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (skillData) BurnFuse(elapse);
}

void Skill1025_Bullet::OnTriggerEnter(engine::Collider& other) {
    // Armed once the level SkillContinuedTime has passed.
    if (skillData && skillData->skillData != nullptr)
        TouchWhenArmed(other, skillData->skillData->SkillContinuedTime());
}

void Skill1025_Bullet::Attack() {
    Explode("Skill1025_Bullet_Boom", false, 1);
}

// ---------------------------------------------------------------- blasts

void Skill1025_Bullet_Boom::OnShow(const std::any& userData) {
    ShowBlast(userData, false);
}

// The transform is placed before Attack because the damage sphere is centred on it. Attack is
// virtual, so each blast class supplies its own flags to Blast through this one path.
void Skill1025_Bullet_Boom::ShowBlast(const std::any& userData, bool evolutionRange) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(evolutionRange, true);
    CachedTransform().SetPosition(skillData->TargetPos);
    Attack();
}

void Skill1025_Bullet_Boom::Blast(bool isMax, bool isLoop) {
    // A copy: a death the hits cause may run other queries of the shared list.
    const std::vector<TargetableObject*> area = SkillUtility::GetSphereObj(
        CachedTransform(), engine::Vector3(), GetAttackRange(), Constant::Layer::MonsterLayerMask());
    for (TargetableObject* target : area)
        ApplyDamage(target, isMax, isLoop, true, true, 0.f, true, -1, DamageType::NONE,
                    EffectType::火箭弹死亡特效);
    // Scheduled whether or not anything was hit, so an empty blast stays visible just as long.
    CallLater("HideSelf", HideAfter);
}

void Skill1025_Bullet_Boom::Attack() {
    Blast(false, false);
}

void Skill1025_Bullet_Mini_Boom::OnShow(const std::any& userData) {
    ShowBlast(userData, true);
}

void Skill1025_Bullet_Mini_Boom::Attack() {
    Blast(true, true);
}

// ---------------------------------------------------------------- mine on a transform

void Skill1025_Bullet_Max01::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    engine::Transform* parent = ParentOrHide("a mine on a transform needs the transform it is laid on");
    if (parent == nullptr) return;
    SetAttackRange(true, false);
    engine::Transform& transform = CachedTransform();
    // The pose is copied once on show; the update below only burns the fuse and does not follow
    // the parent afterwards.
    transform.SetPosition(parent->Position() + engine::Vector3(0.f, Lift, 0.f));
    transform.SetRotation(parent->Rotation());
}

void Skill1025_Bullet_Max01::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (skillData) BurnFuse(elapse);
}

void Skill1025_Bullet_Max01::OnTriggerEnter(engine::Collider& other) {
    // Armed once the evolution's EffectContinuedTime has passed.
    if (skillData && skillData->maxSkillData != nullptr)
        TouchWhenArmed(other, skillData->maxSkillData->EffectContinuedTime());
}

void Skill1025_Bullet_Max01::Attack() {
    // The blast stands where the mine stood: the mine hides now, before the blast is shown, and a
    // hidden mine's transform no longer holds its place.
    Explode("Skill1025_Bullet_Boom_Max01", true, 1);
}

void Skill1025_Bullet_Boom_Max01::OnShow(const std::any& userData) {
    ShowBlast(userData, true);
}

void Skill1025_Bullet_Boom_Max01::Attack() {
    Blast(true, false);
}

// ---------------------------------------------------------------- thrown bomb

void Skill1025_Bullet_Mini::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    engine::Transform* parent = ParentOrHide("a thrown bomb needs the transform it is thrown from");
    if (parent == nullptr) return;
    SetAttackRange(true, false);
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(parent->Position() + engine::Vector3(0.f, 0.5f, 0.f));
    // SkillNum is a yaw in degrees on top of the parent's rotation, so bombs thrown from one
    // parent with different values spread out. It must be set before the landing point is worked
    // out from Forward.
    transform.SetRotation(parent->Rotation() *
                          engine::Quaternion::Euler(0.f, static_cast<float>(skillData->SkillNum), 0.f));
    const float distance = skillData->maxSkillData != nullptr ? skillData->maxSkillData->BulletSpeed() : 0.f;
    moveTime = 0.f;
    tempTime = FlightTime;
    // The factor 2 is one over the 0.5 s FlightTime: a distance of 3 gives a speed of 6, which
    // covers 3 in the flight. Changing FlightTime means changing this factor too.
    moveSpeed = distance * 2.f;
    target = parent->Position() + transform.Forward() * distance;
    target.y = GroundHeight;
    // Upward speed that gravity cancels at half the flight: 0.25 * 9.8 = 2.45, so the bomb climbs
    // for 0.25 s and falls for 0.25 s.
    verticalSpeed = tempTime * 0.5f * Gravity;
    isFind = false;
    isCast = true;
}

void Skill1025_Bullet_Mini::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    // A bomb still out when its battle is cleared goes with the battle.
    if (!SkillBattleContext::Current().HasBattle()) {
        HideSelf();
        return;
    }
    // The fuse runs from the throw: a bomb that never finds an enemy explodes when it runs out.
    if (BurnFuse(elapse)) return;
    engine::Transform& transform = CachedTransform();
    if (isCast) {
        // Whole frames can overshoot the arc, so the update after it snaps the bomb to the landing
        // point. At speed 6 with 0.2 s frames it flies 3.6 instead of 3 before being set back.
        if (moveTime < tempTime) {
            moveTime += elapse;
            transform.SetPosition(transform.Position() + transform.Forward() * (moveSpeed * elapse) +
                                  transform.Up() * ((verticalSpeed - Gravity * moveTime) * elapse));
        } else {
            transform.SetPosition(target);
            isCast = false;
        }
        return;
    }
    // The search repeats on every update until an enemy is found; rolling starts on the update
    // after that.
    if (!isFind) {
        Search();
        return;
    }
    const float roll =
        skillData->maxSkillData != nullptr ? skillData->maxSkillData->SummonObjectSpeed() : 0.f;
    // Here target is no longer the landing point but the spot Search stored. Without an evolution
    // row the roll speed is 0, and a bomb outside Reach stays put until a touch or the fuse ends
    // it.
    transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), target, roll * elapse));
    if (engine::Vector3::Distance(transform.Position(), target) <= Reach) Attack();
}

void Skill1025_Bullet_Mini::Search() {
    const float radius = skillData->skillData != nullptr ? skillData->skillData->BulletMaxRange() : 0.f;
    const std::vector<Enemy*>& near =
        SkillUtility::GetSphereEnemy(CachedTransform().Position(), radius, true);
    if (near.empty()) return;
    Enemy* chosen = near.front();
    // An enemy at the front of the list that is not NORMAL is always taken. When the front one is
    // NORMAL, the pick is drawn at random from the list as a whole.
    if (chosen->GetEnemyType() == EnemyType::NORMAL)
        chosen = near[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(near.size())))];
    isFind = true;
    // The position is taken once, so the bomb rolls to where the enemy stood even if it walks
    // away. Fixing the height keeps the roll at ground level.
    target = chosen->CachedTransform().Position();
    target.y = GroundHeight;
}

void Skill1025_Bullet_Mini::OnTriggerEnter(engine::Collider& other) {
    // isFind stays false during the flight and the wait on the ground, so contacts in those phases
    // do not set the bomb off.
    if (isFind && IsMonsterTouch(other)) Attack();
}

void Skill1025_Bullet_Mini::Attack() {
    Explode("Skill1025_Bullet_Mini_Boom", true, 3);
}

} // namespace game
