/*
 * Runs the summoned drones of skills 1003 and 1021, which fire on timers. A frame update first
 * checks for skillData and a running battle, then calls the virtual Attack, which decides when to
 * shoot. Attack calls the virtual Fire, which names the bullet and sends it out with the drone's
 * skill rows. Evolved drones override these steps to change the interval, the bullet or the aim.
 * The 1003 drones also wander around the squad, while the 1021 drones hang on a parent and share
 * one sound lock.
 */
#include "game/skills/bullets/SummonDrones.h"

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"

namespace game {

namespace {

using bulletparts::EvolutionRow;
using bulletparts::LevelRow;

constexpr int ShotEffect = 1;

// While this holds, the drones skip Attack and, for 1003, RandMove. Their timers stand still too,
// so a pause does not build up shots to fire at once afterwards.
bool Halted() {
    const auto& battle = SkillBattleContext::Current();
    return battle.IsBattleFinish() || battle.CDISPause;
}

} // namespace

// ---------------------------------------------------------------- 1003

void Skill1003_Sum::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (skillData) Init();
}

void Skill1003_Sum::Init() {
    engine::Transform& transform = CachedTransform();
    // Starts 1 below the squad's position; RandMove takes it from there. With no squad the drone
    // keeps the position it had.
    if (PlayerSystem* squad = Player())
        transform.SetPosition(squad->CachedTransform().Position() - engine::Vector3(0.f, 1.f, 0.f));
    transform.SetRotation(engine::Quaternion::Identity());
    SetAttackRange(false, true);
}

void Skill1003_Sum::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData || Halted()) return;
    Attack();
    RandMove();
}

// The wait is the interval plus a random extra of up to 0.1 s, drawn anew after each shot, so
// drones summoned together drift out of step. With an interval of 1 and an extra of 0.04, it fires
// on the first frame past 1.04 s.
void Skill1003_Sum::TimedFire(float interval) {
    shootIntervel_timer += engine::Time::DeltaTime();
    if (shootIntervel_timer <= interval + randTime) return;
    randTime = engine::Random::Range(0.f, 0.1f);
    shootIntervel_timer = 0.f;
    Fire();
}

void Skill1003_Sum::Attack() {
    TimedFire(LevelRow(*this).SkillDamageRate());
}

// The evolution row is passed on only when asked for; a plain shot carries null there. The shot
// data gets the address of this drone's transform, not a copy of its pose.
void Skill1003_Sum::Shoot(const char* bullet, bool withEvolution) {
    ShowControllerShot(bullet, std::make_shared<SkillBulletDataLevel>(
                                   skillData->skillData, withEvolution ? skillData->maxSkillData : nullptr,
                                   &CachedTransform(), ShotEffect));
}

void Skill1003_Sum::Fire() {
    bulletparts::PlayFightSound(FireSound);
    Shoot("Skill1003_Bullet", false);
}

void Skill1003_Sum::RandMove() {
    PlayerSystem* squad = Player();
    if (squad == nullptr) return;
    const float t = engine::Time::DeltaTime();
    const engine::Vector3 centre = squad->CachedTransform().Position();
    nowMoveTime += t;
    if (moveTime < nowMoveTime) {
        nowMoveTime = 0.f;
        // Only x and z of the random point are used; the height is fixed by WanderHeight. The goal
        // is a world position taken from where the squad stands now, so it does not follow the
        // squad until the next draw, 0.5 to 1 s later.
        const engine::Vector3 p = engine::Random::InsideUnitSphere() * LevelRow(*this).BulletMaxRange();
        randPos = centre + engine::Vector3(p.x, WanderHeight, p.z);
        moveTime = engine::Random::Range(0.5f, 1.f);
    }
    engine::Transform& transform = CachedTransform();
    const engine::Vector3 at = transform.Position();
    const float d = engine::Vector3::Distance(at, centre);
    // Close to the squad the drone eases toward its goal, covering 3% of the remaining way in a
    // frame of 0.02 s. Beyond FarDistance it jumps straight to the goal, and in between it closes
    // in at a steady speed. The distance is measured to the squad, not to the goal.
    if (d < NearDistance)
        transform.SetPosition(engine::Vector3::Lerp(at, randPos, t * 1.5f));
    else if (d > FarDistance)
        transform.SetPosition(randPos);
    else
        transform.SetPosition(engine::Vector3::MoveTowards(at, randPos, t * CloseInSpeed));
}

void Skill1003_Sum_Max01::Init() {
    Skill1003_Sum::Init();
    // Follows the base Init, which sets the range from the level row, so that the evolution's
    // range is the one that stays.
    SetAttackRange(true, true);
}

void Skill1003_Sum_Max01::Attack() {
    TimedFire(EvolutionRow(*this).EffectDamageRate());
}

void Skill1003_Sum_Max01::Fire() {
    bulletparts::PlayFightSound(FireSound);
    Shoot("Skill1003_Bullet_Max01", true);
}

void Skill1003_Sum_Max02::OnShow(const std::any& userData) {
    Skill1003_Sum_Max01::OnShow(userData);
    if (skillData) SetAttackRange(true, true);
}

// Waits a plain EffectCD without the random extra of TimedFire.
void Skill1003_Sum_Max02::Attack() {
    shootIntervel_timer += engine::Time::DeltaTime();
    if (shootIntervel_timer <= EvolutionRow(*this).EffectCD()) return;
    shootIntervel_timer = 0.f;
    Fire();
}

void Skill1003_Sum_Max02::Fire() {
    Shoot("Skill1003_Bullet_Max02", true);
}

void Skill1003_Sum_Max03::Init() {
    Skill1003_Sum::Init();
    SetAttackRange(true, true);
    // The evolution's factor multiplies the level's: 1.5 and 2 give a size of 3.
    const float size = LevelRow(*this).ScaleCoefficient() * EvolutionRow(*this).EffectScaleCoefficient();
    CachedTransform().SetLocalScale(engine::Vector3(size, size, size));
    const std::vector<int>& counts = EvolutionRow(*this).BulletCount();
    if (counts.empty()) {
        // The content check refuses such a row; a summon shown from one fires no bursts.
        fw::Log::Error(
            "Skill1003_Sum_Max03: NewMaxSkillPPF row " +
            std::to_string(skillData->maxSkillData != nullptr ? skillData->maxSkillData->Id() : 0) +
            " leaves BulletCount empty; the summon fires no bursts.");
        buttonNum = 0;
    } else {
        buttonNum = counts[0];
    }
    CDtime = EvolutionRow(*this).EffectCD();
}

void Skill1003_Sum_Max03::Attack() {
    const float t = engine::Time::DeltaTime();
    // The cooldown goes on counting during a burst, so it runs from burst start to burst start.
    // With CDtime 5, an interval of 0.2 and 3 shots, a burst fires at about 5.2, 5.4 and 5.6, and
    // the next one begins near 10. A burst longer than CDtime would be started over with its count
    // at zero.
    nowTime += t;
    if (CDtime <= nowTime) {
        isAttack = true;
        nowTime = 0.f;
        nowNum = 0;
    } else if (!isAttack) {
        return;
    }
    if (nowNum < buttonNum) {
        shootIntervel_timer += t;
        if (shootIntervel_timer > EvolutionRow(*this).EffectDamageRate()) {
            shootIntervel_timer = 0.f;
            ++nowNum;
            Fire();
        }
    }
    // Also ends a burst with buttonNum 0 in the frame it begins, before a shot is fired.
    if (nowNum >= buttonNum) isAttack = false;
}

void Skill1003_Sum_Max03::Fire() {
    bulletparts::PlayFightSound(FireSound);
    Shoot("Skill1003_Bullet_Max03", true);
}

// ---------------------------------------------------------------- 1021

bool Skill1021_Sum::isPlaySound = false;

void Skill1021_Sum::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (skillData) Init();
}

void Skill1021_Sum::Init() {
    const float size = LevelRow(*this).ScaleCoefficient();
    engine::Transform& transform = CachedTransform();
    transform.SetLocalScale(engine::Vector3(size, size, size));
    // The parent comes before the local position and rotation, which are relative to it.
    SetParent();
    transform.SetLocalPosition(engine::Vector3(0.f, HangHeight, 0.f));
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

void Skill1021_Sum::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData || Halted()) return;
    Attack();
}

void Skill1021_Sum::OnHide(bool isShutdown, const std::any& userData) {
    // The lock is shared by the 1021 drones, so the one holding it gives it back when it hides.
    // Otherwise the others could stay silent if its delayed release did not arrive.
    if (m_HoldsSound) {
        m_HoldsSound = false;
        isPlaySound = false;
    }
    SkillBulletBase::OnHide(isShutdown, userData);
}

void Skill1021_Sum::TimedFire(float interval) {
    shootIntervel_timer += engine::Time::DeltaTime();
    if (shootIntervel_timer <= interval + randTime) return;
    randTime = engine::Random::Range(0.f, 0.1f);
    shootIntervel_timer = 0.f;
    Fire();
}

void Skill1021_Sum::Attack() {
    TimedFire(LevelRow(*this).SkillDamageRate());
}

void Skill1021_Sum::Shoot(const char* bullet, bool withEvolution) {
    ShowControllerShot(bullet, std::make_shared<SkillBulletDataLevel>(
                                   skillData->skillData, withEvolution ? skillData->maxSkillData : nullptr,
                                   &CachedTransform(), ShotEffect));
}

void Skill1021_Sum::Fire() {
    PlaySound(ShotSound, LevelRow(*this).SkillDamageRate());
    Shoot("Skill1021_Bullet", false);
}

void Skill1021_Sum::PlaySound(int soundID, float waitTime) {
    if (isPlaySound) return;
    isPlaySound = true;
    m_HoldsSound = true;
    bulletparts::PlayGameSound(soundID);
    CallLater("SetPlaySound", waitTime);
}

void Skill1021_Sum::SetPlaySound() {
    isPlaySound = false;
}

bool Skill1021_Sum::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    // The name must match the string given to CallLater in PlaySound, or the lock would not be
    // released by time. Other messages go on to the base.
    if (name == "SetPlaySound") {
        m_HoldsSound = false;
        SetPlaySound();
        return true;
    }
    return SkillBulletBase::ReceiveMessage(name, args);
}

void Skill1021_Sum_Max01::Init() {
    Skill1021_Sum::Init();
    const float size = LevelRow(*this).ScaleCoefficient() * EvolutionRow(*this).EffectScaleCoefficient();
    CachedTransform().SetLocalScale(engine::Vector3(size, size, size));
}

void Skill1021_Sum_Max01::Attack() {
    TimedFire(EvolutionRow(*this).EffectDamageRate());
}

void Skill1021_Sum_Max01::Fire() {
    PlaySound(ShotSound, EvolutionRow(*this).EffectDamageRate());
    Shoot("Skill1021_Bullet_Max01", true);
}

void Skill1021_Sum_Max02::Fire() {
    const engine::Transform* point = skillData->Parent.Get();
    const engine::Vector3 centre = point != nullptr ? point->Position() : CachedTransform().Position();
    // The search radius is read from the BulletSpeed column, so changing that value changes this
    // drone's reach.
    const std::vector<Enemy*>& found =
        SkillUtility::GetSphereEnemy(centre, EvolutionRow(*this).BulletSpeed(), false);
    // With nobody in reach there is no shot. Otherwise the shot data carries the first enemy found
    // and its position at this moment, in place of the drone's transform.
    if (found.empty()) return;
    Enemy* first = found.front();
    ShowControllerShot("Skill1021_Bullet_Max02", std::make_shared<SkillBulletDataLevel>(
                                                     skillData->skillData, skillData->maxSkillData, first,
                                                     first->CachedTransform().Position(), ShotEffect));
}

} // namespace game
