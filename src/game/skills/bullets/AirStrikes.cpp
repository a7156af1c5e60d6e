/*
 * Flies strikes along a straight line and runs decoys that end in an explosion. A strike's OnShow
 * asks its class for a start and direction through Place, then Fly moves it forward until its
 * range is used up, while trigger contacts deal the damage. A decoy draws enemies on show and on a
 * repeating message, and Age counts its life; when that runs out it shows the explosion bullet at
 * its own position and hides, which releases the drawn enemies. Level strikes move in frame
 * updates, evolved ones in physics steps.
 */
#include "game/skills/bullets/AirStrikes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleMotionController.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"

namespace game {

namespace {

// A whole number from -20 to 19: how far a strike's ends shift sideways.
float Shift() {
    return static_cast<float>(CommonUtility::GetMathRandom(-20, 20));
}

} // namespace

// ---------------------------------------------------------------- air strikes

void FireSupportBullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    bulletparts::PlayFightSound(ShowSoundId);
    // Placement comes before the trail, so a strike that finds no rig point hides without one,
    // though its sound has already been started.
    if (!Place()) {
        HideSelf();
        return;
    }
    ShowEff();
}

bool FireSupportBullet::RigPoint(int index, engine::Vector3& at) const {
    const std::string name = "Point_" + std::to_string(index);
    engine::Camera* camera = engine::Camera::Main();
    engine::Transform* point =
        camera != nullptr ? CustomExtension::FindChildByName(&camera->GetGameObject().GetTransform(), name)
                          : nullptr;
    if (point == nullptr) {
        fw::Log::Error("Skill bullet {0}: the main camera has no rig point \"{1}\"; the air strike hides.",
                       Id(), name);
        return false;
    }
    at = point->Position();
    return true;
}

bool FireSupportBullet::PlaceAcross() {
    engine::Vector3 p1, p3;
    if (!RigPoint(1, p1) || !RigPoint(3, p3)) return false;
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(p1 + engine::Vector3(Shift(), 1.f, 0.f));
    // Aims at P3 itself, not at the shifted end, so strikes with different starts converge on it:
    // a shift of 10 starts 10 to the side and still heads for P3.
    transform.LookAt(p3);
    // Drawn as the strike's end; nothing reads it.
    targetPos = p3 + engine::Vector3(Shift(), 1.f, 0.f);
    return true;
}

bool FireSupportBullet::PlaceOnRandomPath() {
    static constexpr int Paths[4][2] = {{1, 3}, {3, 1}, {2, 0}, {0, 2}};
    // The upper bound is exclusive, as in Shift, so the index runs from 0 to 3; index 2, for
    // example, flies from Point_2 to Point_0.
    const auto& path = Paths[CommonUtility::GetMathRandom(0, 4)];
    engine::Vector3 start, end;
    if (!RigPoint(path[0], start) || !RigPoint(path[1], end)) return false;
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(start + engine::Vector3(Shift(), 0.f, 0.f));
    targetPos = end + engine::Vector3(Shift(), 0.f, 0.f);
    // Start and end are shifted by separate draws, so the path can slant: -20 at the start and 19
    // at the end turn it by 39 sideways. The look must follow both, because Fly moves along the
    // forward axis.
    transform.LookAt(targetPos);
    return true;
}

void FireSupportBullet::ShowEff() {
    bulletparts::AddEffect(TrailEffectId, &CachedTransform(), TrailSeconds);
}

void FireSupportBullet::Fly(float speed, float step) {
    if (!Visible() || !skillData) return;
    engine::Transform& transform = CachedTransform();
    const float distance = speed * step;
    transform.SetPosition(transform.Position() + transform.Forward() * distance);
    // Adds up path length, not distance from the start. At speed 50 and a step of 0.02 each call
    // adds 1, so a range of 100 takes about 100 calls. The limit comes from the level row for
    // evolved strikes too.
    maxDis += distance;
    if (maxDis >= bulletparts::LevelRow(*this).BulletMaxRange()) HideSelf();
}

void FireSupportBullet::OnTriggerEnter(engine::Collider& other) {
    if (!Visible()) return;
    if (Enemy* enemy = bulletparts::QualifyingEnemy(other))
        ApplyDamage(enemy, false, false, true, true, 0.f, true, -1, DamageType::NONE,
                    EffectType::怪物死亡大血雾);
}

void FireSupport_Bullet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    Fly(bulletparts::BulletSpeed(*this, false), elapse);
}

// Moves nothing here: the physics step below does the flying, and a second Fly per frame would use
// up the range too early.
void FireSupportEvolvedBullet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
}

void FireSupportEvolvedBullet::OnPhysicsStep() {
    SkillBulletBase::OnPhysicsStep();
    Fly(bulletparts::BulletSpeed(*this, true), engine::Time::PhysicsStep());
}

bool FireSupport_Max02Bullet::Place() {
    PlayerSystem* squad = Player();
    const RoleMotionController* motion = squad != nullptr ? squad->MotionController() : nullptr;
    const engine::Vector3 heading = motion != nullptr ? motion->GetMoveDirection() : engine::Vector3();
    // No squad, no motion controller and a squad standing still all give a zero heading and take a
    // random path. Past this line squad is therefore not null.
    if (heading == engine::Vector3()) return PlaceOnRandomPath();
    const engine::Vector3 d = heading.Normalized();
    const engine::Vector3 at = squad->CachedTransform().Position();
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(at - d * FromBehind);
    // The point ahead only sets the direction; the range ends the flight. With the squad at (10,
    // 0, 0) heading (0, 0, 1), the strike starts at (10, 0, -50) and looks at (10, 0, 200),
    // passing through the squad's position.
    transform.LookAt(at + d * Ahead);
    return true;
}

bool FireSupport_Max03Bullet::Place() {
    engine::Vector3 p1, p3;
    if (!RigPoint(1, p1) || !RigPoint(3, p3)) return false;
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(p1 + engine::Vector3(Shift(), 0.f, 0.f));
    targetPos = p3 + engine::Vector3(Shift(), 0.f, 0.f);
    transform.LookAt(p3);
    const float c = bulletparts::EvolutionRow(*this).EffectScaleCoefficient();
    transform.SetLocalScale(engine::Vector3(c, c, c));
    return true;
}

// ---------------------------------------------------------------- decoys

float DecoyRowScale(const SkillBulletBase& bullet) {
    // The factors multiply: 1.2 from the level row and 1.5 from the evolution row give a scale of
    // 1.8.
    return bulletparts::LevelRow(bullet).ScaleCoefficient() *
           bulletparts::EvolutionRow(bullet).EffectScaleCoefficient();
}

void SuperSymbiosisDecoy::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(m_IsMax, true);
    // Set after SetAttackRange, so the scale from the rows is the one that stays.
    if (m_ScaledByRows) {
        const float t = DecoyRowScale(*this);
        CachedTransform().SetLocalScale(engine::Vector3(t, t, t));
    }
    SetTime(m_IsMax);
    // The position has to be set before the first draw, whose search is centred on this transform.
    // That draw is made directly because the repeating call first fires after DrawSeconds.
    CachedTransform().SetPosition(skillData->TargetPos);
    RidiculedEnemy.clear();
    Ridicule();
    CallRepeating("Ridicule", DrawSeconds, DrawSeconds);
}

// Both columns are used as the search sphere's radius, despite their names. The transform's scale
// is not part of it.
float SuperSymbiosisDecoy::Radius() const {
    return m_IsMax ? bulletparts::EvolutionRow(*this).EffectDamageAngle()
                   : bulletparts::LevelRow(*this).SkillRangeAngle();
}

void SuperSymbiosisDecoy::Ridicule() {
    if (!Visible()) return;
    // A copy: drawing an enemy may run another query of the family.
    const std::vector<Enemy*> near =
        SkillUtility::GetSphereByEnemy(CachedTransform(), engine::Vector3(), Radius());
    for (Enemy* enemy : near) {
        // If the first draw took A and B and the next search finds B and C, only C is drawn. An
        // enemy that leaves the radius stays in the list and stays drawn until the decoy hides.
        const bool drawn =
            std::any_of(RidiculedEnemy.begin(), RidiculedEnemy.end(),
                        [enemy](const fw::EntityHandle<Enemy>& h) { return h.Get() == enemy; });
        if (drawn) continue;
        enemy->RidiculeEnemy(&GetGameObject());
        RidiculedEnemy.emplace_back(enemy);
    }
}

// The repeating call set up in OnShow arrives here by name, so the two strings must match.
bool SuperSymbiosisDecoy::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "Ridicule") {
        Ridicule();
        return true;
    }
    return SkillBulletBase::ReceiveMessage(name, args);
}

void SuperSymbiosisDecoy::Age(float step) {
    if (!Visible() || !skillData) return;
    m_lifeTime += step;
    if (m_lifeTime < GetTime()) return;
    // The explosion is built from this decoy's rows and position before HideSelf. A level decoy
    // passes no evolution row. Only a life that runs out gets here; a decoy hidden in another way
    // leaves no explosion.
    ShowSkillBullet(m_Explosion, std::make_shared<SkillBulletDataLevel>(
                                     skillData->skillData, m_IsMax ? skillData->maxSkillData : nullptr,
                                     CachedTransform().Position(), m_IsMax ? 3 : 1));
    HideSelf();
}

void SuperSymbiosisDecoy::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    // m_PhysicsLife picks one clock, frame time here or physics steps below; ageing on both would
    // shorten the life.
    if (!m_PhysicsLife) Age(elapse);
}

void SuperSymbiosisDecoy::OnPhysicsStep() {
    SkillBulletBase::OnPhysicsStep();
    if (m_PhysicsLife) Age(engine::Time::PhysicsStep());
}

void SuperSymbiosisDecoy::OnHide(bool isShutdown, const std::any& userData) {
    // Stops the repeating draw before the release, so no enemy is drawn again by a decoy that is
    // going away.
    CancelCalls();
    // An enemy removed meanwhile is skipped.
    for (const fw::EntityHandle<Enemy>& drawn : RidiculedEnemy)
        if (Enemy* enemy = drawn.Get()) enemy->RidiculeEnemy(nullptr);
    RidiculedEnemy.clear();
    // OnShow above does not reset the count, so a decoy shown again relies on this to start from
    // zero.
    m_lifeTime = 0.f;
    SkillBulletBase::OnHide(isShutdown, userData);
}

void SuperSymbiosisExplosion::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    // Takes its size either from the rows or from SetAttackRange, never both, unlike the decoy.
    if (m_ScaledByRows) {
        const float t = DecoyRowScale(*this);
        CachedTransform().SetLocalScale(engine::Vector3(t, t, t));
    } else {
        SetAttackRange(m_IsMax, true);
    }
    CachedTransform().SetPosition(skillData->TargetPos);
    bulletparts::PlayFightSound(ShowSoundId);
}

void SuperSymbiosisExplosion::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
}

void SuperSymbiosisExplosion::OnPhysicsStep() {
    SkillBulletBase::OnPhysicsStep();
    if (!Visible()) return;
    // Life runs in physics steps: with steps of 0.02 the 1.5 s last about 75 of them.
    m_lifeTime += engine::Time::PhysicsStep();
    if (m_lifeTime >= LifeSeconds) HideSelf();
}

void SuperSymbiosisExplosion::OnTriggerEnter(engine::Collider& other) {
    if (!Visible()) return;
    // Any layer: the collider only has to carry an enemy.
    if (Enemy* enemy = other.GetGameObject().GetComponent<Enemy>())
        ApplyDamage(enemy, m_IsMax, false, true, true, 0.f, true, -1, DamageType::NONE,
                    EffectType::怪物死亡血渍);
}

void SuperSymbiosisExplosion::OnHide(bool isShutdown, const std::any& userData) {
    m_lifeTime = 0.f;
    SkillBulletBase::OnHide(isShutdown, userData);
}

} // namespace game
