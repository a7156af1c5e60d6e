/*
 * Runs timed emitters that choose a place and show strikes, and the strikes that deal the damage.
 * Each emitter update goes through Attack to DropUpTo, which on a due drop calls FindTarget and
 * then the virtual ShowBullet, so the choice is always made before the record is built. The record
 * carries the chosen enemy or point to the strike, which scatters its landing position and hits
 * during its own OnShow. Derived emitters change the range, the count and the strikes shown, while
 * the timing stays shared.
 */
#include "game/skills/bullets/Skill1008_Bullet.h"

#include <optional>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/TargetableObject.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "game/skills/controllers/RoleSkillControllerBase.h"

namespace game {

namespace {
const std::vector<int> NoCounts;
} // namespace

// ---------------------------------------------------------------- emitters

void Skill1008_Bullet_Colse::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    PlaySkillFightSound(ShowSoundId);
    Init();
}

void Skill1008_Bullet_Colse::Init() {
    SetAttackRange(false, true);
    CachedTransform().SetPosition(skillData->TargetPos + engine::Vector3(0.f, Height, 0.f));
}

void Skill1008_Bullet_Colse::OnHide(bool isShutdown, const std::any& userData) {
    SkillBulletBase::OnHide(isShutdown, userData);
    // Timer and count go back to zero on hide, so a later show of the same object starts a full
    // series instead of continuing the old one.
    shootIntervel_timer = 0.f;
    currentShootCount = 0;
}

void Skill1008_Bullet_Colse::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    // Attack takes no arguments, so the frame's time reaches DropUpTo through m_Step.
    m_Step = elapse;
    Attack();
}

void Skill1008_Bullet_Colse::Attack() {
    DropUpTo(skillData->skillData != nullptr ? skillData->skillData->BulletCount() : NoCounts);
}

void Skill1008_Bullet_Colse::DropUpTo(const std::vector<int>& counts) {
    if (!skillData || skillData->skillData == nullptr) return;
    if (counts.empty()) {
        fw::Log::Error(
            "Skill bullet {0}: the sky strike's skill row gives no BulletCount; the emitter hides.", Id());
        HideSelf();
        return;
    }
    // At most one drop happens per frame, and the timer restarts from zero, so the overshoot is
    // lost. With a rate of 0.5 and frames of 0.2 s, drops come every 0.6 s.
    shootIntervel_timer += m_Step;
    if (shootIntervel_timer > skillData->skillData->SkillDamageRate()) {
        FindTarget();
        ShowBullet();
        shootIntervel_timer = 0.f;
        ++currentShootCount;
    }
    // Tested outside the timer branch: a count of 3 hides the emitter in the frame of its third
    // drop, and a count of 0 hides it on the first update with no drop.
    if (currentShootCount >= counts[0]) HideSelf();
}

void Skill1008_Bullet_Colse::FindTarget() {
    // The search is centred on the record's point, not on the emitter's transform, which hangs
    // Height above it. The emitter's own TargetPos is a separate field that holds the fallback
    // spot.
    const engine::Vector3 point = skillData->TargetPos;
    const float range = GetAttackRange();
    std::optional<std::vector<Enemy*>> near =
        SkillUtility::FindEnemyListSortByDistance(point, range, true, true);
    if (near && !near->empty()) {
        Target =
            (*near)[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(near->size())))];
        return;
    }
    // Clearing the handle keeps an enemy from an earlier drop out of the next record, which then
    // relies on TargetPos alone.
    Target = nullptr;
    TargetPos = RoleSkillControllerBase::GetRandomPos(point, range);
}

std::shared_ptr<SkillBulletDataLevel> Skill1008_Bullet_Colse::StrikeRecord(bool withEvolution) const {
    return std::make_shared<SkillBulletDataLevel>(
        skillData->skillData, withEvolution ? skillData->maxSkillData : nullptr, Target.Get(), TargetPos, 0);
}

void Skill1008_Bullet_Colse::ShowBullet() {
    ShowSkillBullet("Skill1008_Bullet", StrikeRecord(false));
}

void Skill1008_Bullet_Max_Colse::Init() {
    SetAttackRange(true, true);
    CachedTransform().SetPosition(skillData->TargetPos + engine::Vector3(0.f, Height, 0.f));
}

void Skill1008_Bullet_Max_Colse::Attack() {
    // Only the count comes from the evolution row; DropUpTo still takes the interval from the
    // level row.
    DropUpTo(skillData->maxSkillData != nullptr ? skillData->maxSkillData->BulletCount() : NoCounts);
}

void Skill1008_Bullet_Max_Colse::ShowBullet() {
    ShowSkillBullet("Skill1008_Bullet_Max01", StrikeRecord(true));
}

void Skill1008_Bullet_Max03_Colse::ShowBullet() {
    ShowSkillBullet("Skill1008_Bullet_Max03", StrikeRecord(true));
    ShowSkillBullet("Skill1008_Bullet_Max03_Two", StrikeRecord(true));
}

// ---------------------------------------------------------------- strikes

void Skill1008_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    // Only the ground axes are scattered. A point at (5, 0, 5) can give a landing place from 4.2
    // to 5.8 on x and z. The hit does not depend on it, as Strike goes by the record's target.
    randPos =
        engine::Vector3(engine::Random::Range(-Spread, Spread), 0.f, engine::Random::Range(-Spread, Spread));
    Init();
    Attack();
}

void Skill1008_Bullet::Init() {
    targetPos = skillData->TargetPos + randPos;
    CachedTransform().SetPosition(targetPos);
}

void Skill1008_Bullet::Strike(bool isMax, bool isLoop, DamageType damageType, float eff) {
    // A strike whose enemy has gone (hidden) hits nothing; one whose enemy died is ignored by the enemy.
    TargetableObject* target = skillData ? skillData->Target.Get() : nullptr;
    if (target == nullptr) return;
    ApplyDamage(target, isMax, isLoop, true, true, eff, true, -1, damageType, EffectType::怪物死亡血渍);
}

// The result is passed to Strike as eff; without a level row it is 0.
static float LevelStunTime(const SkillBulletDataLevel& record) {
    return record.skillData != nullptr ? record.skillData->SkillContinuedTime() : 0.f;
}

void Skill1008_Bullet::Attack() {
    if (skillData) Strike(false, false, DamageType::眩晕, LevelStunTime(*skillData));
}

void Skill1008_Bullet_Max01::Attack() {
    if (skillData) Strike(true, false, DamageType::眩晕, LevelStunTime(*skillData));
}

void Skill1008_Bullet_Max03::Attack() {
    Strike(true, false, DamageType::NONE, 0.f);
}

void Skill1008_Bullet_Max03_Two::Attack() {
    Strike(true, true, DamageType::NONE, 0.f);
}

} // namespace game
