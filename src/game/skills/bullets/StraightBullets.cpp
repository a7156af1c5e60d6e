/*
 * Builds a FlyerSettings value for each named bullet and runs the shared flight that reads it. The
 * constructors at the top hand their settings to the base class, which keeps them for the bullet's
 * life. OnShow takes the pose from the fire point and then adds yaw, scale, growth, sound and
 * effect. Each frame moves the bullet before the base update, and trigger contacts are sorted by
 * the Contact setting. OutAndBackFlyer replaces the whole frame update, while PulseFlyer extends
 * only the move and the hiding.
 */
#include "game/skills/bullets/StraightBullets.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/Constant.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "tween/Tweens.h"

namespace game {

namespace {

using Flight = FlyerSettings::Flight;
using Contact = FlyerSettings::Contact;
using EffectAt = FlyerSettings::EffectAt;

// The builders take and return settings by value, so they can be nested and each changes its own
// copy. Whatever a builder leaves alone keeps the default from FlyerSettings.
FlyerSettings Level(Contact contact = Contact::Penetrating) {
    FlyerSettings settings;
    settings.contact = contact;
    return settings;
}

FlyerSettings Evolution(Contact contact = Contact::Penetrating) {
    FlyerSettings settings = Level(contact);
    settings.isMax = true;
    return settings;
}

FlyerSettings WithEffect(FlyerSettings settings, int effect, float seconds, EffectAt at = EffectAt::Pose) {
    settings.effect = effect;
    settings.effectTime = seconds;
    settings.effectAt = at;
    return settings;
}

FlyerSettings WithFightSound(FlyerSettings settings, int sound) {
    settings.fightSound = sound;
    return settings;
}

// The same id at both ends gives one fixed sound, as the bullets of 1033 do with 20201.
FlyerSettings WithGameSound(FlyerSettings settings, int from, int to) {
    settings.gameSoundFrom = from;
    settings.gameSoundTo = to;
    return settings;
}

FlyerSettings Fanned(FlyerSettings settings) {
    settings.yawBySkillNum = true;
    return settings;
}

FlyerSettings Beam(bool isMax) {
    return WithEffect(WithFightSound(isMax ? Evolution() : Level(), 70001), 500111, 0.6f);
}

// Passing contacts skip the penetration check, so the sword light does not end by the number of
// enemies it cuts.
FlyerSettings SwordLight(bool isMax) {
    return WithFightSound(isMax ? Evolution(Contact::Passing) : Level(Contact::Passing), 70221);
}

// The movement itself comes from OutAndBackFlyer, the class this member is made on, so the Flight
// value has to agree with that base. The zero starting scale matches the grow-in of its update;
// without it the bullet could show at full size before the first update.
FlyerSettings EnergybombReturning() {
    FlyerSettings settings = Evolution();
    settings.flight = Flight::OutAndBack;
    settings.startsAtZeroScale = true;
    return settings;
}

// Contact is ignored because PulseFlyer does the damage by timer; a contact hit would come on top
// of the pulses.
FlyerSettings EnergybombPulsing() {
    FlyerSettings settings = Fanned(Evolution(Contact::Ignored));
    settings.flight = Flight::Pulse;
    return settings;
}

FlyerSettings Skill1031(bool isMax) {
    return WithEffect(WithGameSound(isMax ? Evolution() : Level(), 20701, 20703), 500181, 1.f);
}

FlyerSettings Skill1032(bool isMax) {
    return WithGameSound(Fanned(isMax ? Evolution(Contact::LifeSteal) : Level(Contact::LifeSteal)), 20101,
                         20102);
}

FlyerSettings Skill1035(bool isMax) {
    return WithGameSound(isMax ? Evolution(Contact::ReAim) : Level(Contact::ReAim), 20601, 20602);
}

FlyerSettings Skill4000() {
    FlyerSettings settings = Level();
    settings.growsIn = true;
    return settings;
}

} // namespace

BeamGun_Bullet::BeamGun_Bullet() : StraightFlyer(Beam(false)) {}
BeamGunMax01_Bullet::BeamGunMax01_Bullet() : StraightFlyer(Beam(true)) {}
Energybomb_Level::Energybomb_Level() : StraightFlyer(Fanned(Level())) {}
Energybomb_Max01::Energybomb_Max01() : OutAndBackFlyer(EnergybombReturning()) {}
Energybomb_Max02::Energybomb_Max02() : PulseFlyer(EnergybombPulsing()) {}
Energybomb_Max03::Energybomb_Max03() : StraightFlyer(Fanned(Evolution(Contact::Burst))) {}
SwordLight_Bullet::SwordLight_Bullet() : StraightFlyer(SwordLight(false)) {}
SwordLightMax_Bullet::SwordLightMax_Bullet() : StraightFlyer(SwordLight(true)) {}
Skill1031_Bullet::Skill1031_Bullet() : StraightFlyer(Skill1031(false)) {}
Skill1031_Bullet_Max::Skill1031_Bullet_Max() : StraightFlyer(Skill1031(true)) {}
Skill1032_Bullet::Skill1032_Bullet() : StraightFlyer(Skill1032(false)) {}
Skill1032_Bullet_Max::Skill1032_Bullet_Max() : StraightFlyer(Skill1032(true)) {}
Skill1033_Bullet::Skill1033_Bullet()
    : StraightFlyer(WithEffect(WithGameSound(Level(), 20201, 20201), 503511, 1.f, EffectAt::SideStep)) {}
Skill1033_Bullet_Max::Skill1033_Bullet_Max()
    : StraightFlyer(WithEffect(WithGameSound(Evolution(), 20201, 20201), 503511, 1.f)) {}
Skill1034_Bullet::Skill1034_Bullet() : StraightFlyer(WithEffect(Level(), 502521, 0.5f)) {}
Skill1034_Bullet_Max::Skill1034_Bullet_Max() : StraightFlyer(Evolution()) {}
Skill1035_Bullet::Skill1035_Bullet() : StraightFlyer(Skill1035(false)) {}
Skill1035_Bullet_Max::Skill1035_Bullet_Max() : StraightFlyer(Skill1035(true)) {}
Skill4000_Bullet::Skill4000_Bullet() : StraightFlyer(Skill4000()) {}

void StraightFlyer::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    engine::Transform& transform = CachedTransform();
    // A pooled bullet may still be growing from its last shot.
    tween::KillTweensOf(transform);
    // The range is set on each show from the row that isMax picks; later area searches read it
    // through GetAttackRange().
    SetAttackRange(m_Settings.isMax, true);
    // The fire point's pose comes before the steps below, which build on it: the yaw is added to
    // its rotation, the grow-in steps along the resulting forward axis, and the effect is placed
    // last at the final pose.
    SetBulletByFirePos(m_Settings.isMax);
    if (m_Settings.yawBySkillNum) {
        engine::Vector3 euler = transform.LocalEulerAngles();
        // Adds to the fire point's yaw instead of replacing it: a yaw of 30 with SkillNum -15
        // gives 15.
        euler.y += static_cast<float>(skillData->SkillNum);
        transform.SetLocalEulerAngles(euler);
    }
    if (m_Settings.startsAtZeroScale) transform.SetLocalScale(engine::Vector3());
    if (m_Settings.growsIn) GrowIn();
    PlayShowSoundAndEffect();
}

void StraightFlyer::OnHide(bool isShutdown, const std::any& userData) {
    // Stops a grow-in that is still running, so it cannot go on scaling the transform after the
    // bullet is hidden.
    tween::KillTweensOf(CachedTransform());
    SkillBulletBase::OnHide(isShutdown, userData);
}

void StraightFlyer::PlayShowSoundAndEffect() {
    if (m_Settings.fightSound != 0) bulletparts::PlayFightSound(m_Settings.fightSound);
    if (m_Settings.gameSoundFrom != 0)
        bulletparts::PlayGameSound(
            CommonUtility::GetMathRandomLR(m_Settings.gameSoundFrom, m_Settings.gameSoundTo));
    if (m_Settings.effect == 0) return;
    const engine::Transform& transform = CachedTransform();
    engine::Vector3 at = transform.Position();
    if (m_Settings.effectAt == EffectAt::SideStep) {
        // The side is taken from the fire point because a fanned or turned bullet may have another
        // right axis. With no parent left, the bullet's own axis stands in. A draw of 0 moves the
        // effect to the right, another draw to the left.
        const engine::Transform* parent = skillData->Parent.Get();
        const engine::Vector3 right = parent != nullptr ? parent->Right() : transform.Right();
        at = at + right * (CommonUtility::GetMathRandom(0, 2) == 0 ? 0.1f : -0.1f);
    }
    bulletparts::AddEffect(m_Settings.effect, at, transform.Rotation(), m_Settings.effectTime);
}

void StraightFlyer::GrowIn() {
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(transform.Position() + transform.Forward() * GrowInStep);
    const float k = static_cast<float>(CommonUtility::GetMathRandomLR(2, 4));
    // The target must be read before the scale is set to zero, or the tween would grow from
    // nothing to nothing. A draw of 3 on a local scale of 2 gives 2 * 1.5 = 3.
    const engine::Vector3 target = transform.LocalScale() * (k * 0.5f);
    transform.SetLocalScale(engine::Vector3());
    tween::ScaleTo(transform, target, GrowInSeconds);
}

void StraightFlyer::OnUpdate(float elapse, float realElapse) {
    Fly(elapse);
    SkillBulletBase::OnUpdate(elapse, realElapse);
}

void StraightFlyer::Fly(float elapse) {
    engine::Transform& transform = CachedTransform();
    // Speed is per second: 20 over a frame of 0.05 s moves the bullet by 1.
    transform.SetPosition(transform.Position() +
                          transform.Forward() * (bulletparts::BulletSpeed(*this, m_Settings.isMax) * elapse));
}

void StraightFlyer::Hit(TargetableObject* target, bool isLoop) {
    ApplyDamage(target, m_Settings.isMax, isLoop, true, true, 0.f, true, -1, DamageType::NONE,
                EffectType::怪物死亡血渍);
}

// Returns the member list itself, which the next call refills. Use the result before searching
// again, and do not keep the reference.
const std::vector<TargetableObject*>& StraightFlyer::TargetsAround() {
    bulletparts::CopyTargets(SkillUtility::GetSphereObj(CachedTransform(), engine::Vector3(),
                                                        GetAttackRange(),
                                                        Constant::Layer::MonsterLayerMask()),
                             m_Targets);
    return m_Targets;
}

void StraightFlyer::OnTriggerEnter(engine::Collider& other) {
    if (!Visible() || m_Settings.contact == Contact::Ignored) return;
    Enemy* enemy = bulletparts::QualifyingEnemy(other);
    if (enemy == nullptr) return;
    // Cases that return skip CheckMaxPenetrate at the end; those that break are counted by it.
    // Life steal rolls before the hit, while re-aiming turns the bullet after it.
    switch (m_Settings.contact) {
    case Contact::Burst:
        Burst();
        return;
    case Contact::Passing:
        Hit(enemy);
        return;
    case Contact::LifeSteal:
        StealLife();
        Hit(enemy);
        break;
    case Contact::ReAim:
        Hit(enemy);
        ReAim();
        break;
    default:
        Hit(enemy);
        break;
    }
    CheckMaxPenetrate();
}

// The touched enemy gets no hit of its own: it is hurt as part of the area search. The attack
// range sets both the effect's scale and the search radius. Hiding comes last, once the targets
// around the bullet have been hit.
void StraightFlyer::Burst() {
    const engine::Transform& transform = CachedTransform();
    const float range = GetAttackRange();
    bulletparts::AddEffect(BurstEffectId, transform.Position(), transform.Rotation(),
                           engine::Vector3(range, range, range), BurstEffectSeconds);
    for (TargetableObject* target : TargetsAround())
        Hit(target, true);
    HideSelf();
}

// Runs once per qualifying contact, so a bullet that passes through three enemies rolls three
// times. The healed fraction comes from columns named for continued damage, and in the evolution
// row from one named as a time, so changing those values changes the healing.
void StraightFlyer::StealLife() {
    float chance = 0.f, fraction = 0.f;
    if (m_Settings.isMax) {
        chance = bulletparts::EvolutionRow(*this).EffectDamageRate();
        fraction = bulletparts::EvolutionRow(*this).EffectContinuedDamageContinuedTime();
    } else {
        chance = bulletparts::LevelRow(*this).SkillDamageRate();
        fraction = bulletparts::LevelRow(*this).SkillContinuedDamageCoefficient();
    }
    PlayerSystem* squad = Player();
    if (CommonUtility::IsPercentTrigger(chance) && squad != nullptr) squad->AddHPPercent(fraction);
}

void StraightFlyer::ReAim() {
    engine::Transform& transform = CachedTransform();
    const std::vector<Enemy*>& near =
        SkillUtility::GetSphereEnemy(transform, engine::Vector3(), GetAttackRange(), true);
    // With one enemy or none in range there is nobody else to turn to, and the bullet keeps its
    // course.
    if (near.size() <= 1) return;
    const engine::Vector3 at = near.front()->CachedTransform().Position();
    // Looks at the enemy's x and z but at the bullet's own height, so the new course stays level
    // and does not dip into the ground or climb.
    transform.LookAt(engine::Vector3(at.x, transform.Position().y, at.z));
}

// Calls SkillBulletBase::OnUpdate directly, so the common straight flight is not added to this
// one. With no living squad it returns before the base update as well. The lifetime comes from the
// level row, the speed from the evolution row.
void OutAndBackFlyer::OnUpdate(float elapse, float realElapse) {
    PlayerSystem* squad = Player();
    if (squad == nullptr || squad->IsDead()) return;
    engine::Transform& transform = CachedTransform();
    const float life = bulletparts::LevelRow(*this).BulletLifeTile();
    const float t = m_lifeTime;
    const float speed = bulletparts::BulletSpeed(*this, true) * elapse;
    // With a life of 2 the scale factor is 0.4 at t = 0.1 and 1 from t = 0.25. Past t = 1 the
    // bullet homes in, still at full size until 1.75, and is back at 0.4 at t = 1.9.
    if (t > 0.5f * life) {
        transform.SetLocalScale(GetScale() * engine::Mathf::Clamp01((life - t) * 4.f));
        tempRolePos = squad->CachedTransform().Position();
        transform.LookAt(tempRolePos);
        // MoveTowards stops at the target, so a fast bullet does not overshoot the squad and swing
        // back and forth.
        transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), tempRolePos, speed));
    } else {
        transform.SetLocalScale(GetScale() * std::min(1.f, t * 4.f));
        transform.SetPosition(transform.Position() + transform.Forward() * speed);
    }
    SkillBulletBase::OnUpdate(elapse, realElapse);
}

void PulseFlyer::Fly(float elapse) {
    StraightFlyer::Fly(elapse);
    m_TempDamageTimer += elapse;
    if (m_TempDamageTimer < bulletparts::EvolutionRow(*this).EffectDamageRate()) return;
    // Starts again from zero and drops the excess, so there is at most one pulse per frame. With
    // an interval of 0.5 and frames of 0.2 s, pulses come at 0.6 and 1.2.
    m_TempDamageTimer = 0.f;
    for (TargetableObject* target : TargetsAround())
        Hit(target);
}

void PulseFlyer::OnHide(bool isShutdown, const std::any& userData) {
    StraightFlyer::OnHide(isShutdown, userData);
    // Without this reset, a bullet shown again would carry over part of the last wait and pulse
    // too early.
    m_TempDamageTimer = 0.f;
    CachedTransform().SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
}

} // namespace game
