/*
 * Turns a set of timing, placement and aiming settings into volleys of skill shots, and defines
 * the controllers that bend one step of that process. Each frame OnUpdate runs the base step and
 * then ApplyUpdate, which lets TimedVolley call Shoot when the interval is up. Shoot picks an aim,
 * Record packs the rows and the placement, and Show hands the record on. SetFire prepares what a
 * whole volley shares, such as a common aim point or a ring's start angle, so it has to run before
 * the volley's first shot. The members pass state through inherited fields such as TargetPos,
 * currentShootCount and maxShootCount.
 */
#include "game/skills/controllers/RoleSkillControllerVolley.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/SkillControllerNames.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"

namespace game {

namespace {

using Interval = VolleySettings::Interval;
using Place = VolleySettings::Place;
using Aim = VolleySettings::Aim;

// Leaves aim at None and setFireSound at 0; Aimed and WithSound add those. The settings keep the
// bare bullet pointer, so the name must outlive the controller, as the string literals passed here
// do.
VolleySettings Volley(const char* bullet, Interval interval, float seconds, bool strict, Place place,
                      int effIndex) {
    VolleySettings settings;
    settings.bullet = bullet;
    settings.interval = interval;
    settings.seconds = seconds;
    settings.strict = strict;
    settings.place = place;
    settings.effIndex = effIndex;
    return settings;
}

// Works on its own copy and returns it, so the helpers can be nested around a Volley call.
VolleySettings Aimed(VolleySettings settings, Aim aim) {
    settings.aim = aim;
    return settings;
}

VolleySettings WithSound(VolleySettings settings, int sound) {
    settings.setFireSound = sound;
    return settings;
}

// The air strikes fly between the camera rig's points; the volley's point goes along unread.
VolleySettings AirStrike(const char* bullet) {
    // The aim is drawn once in SetFire, so the shots of one strike share a point. The shots use
    // effect index 1, not 0.
    return Aimed(Volley(bullet, Interval::Fixed, 0.5f, false, Place::Point, 1),
                 Aim::VolleyPointInAttackRange);
}

VolleySettings DelayedStrike(const char* bullet) {
    // The point is drawn again before each shot, so the strikes of one volley spread over the
    // range instead of sharing a point.
    return Aimed(Volley(bullet, Interval::Fixed, 0.2f, false, Place::Point, 0), Aim::ShotPointInMaxRange);
}

// The explosion uses the index after effIndex: 0 for the level class leads to 1, and 2 for the
// evolutions leads to 3. GAME_VOLLEY_CONTROLLERS declares that higher number, so a change here
// needs one there.
VolleySettings Decoy(const char* bullet, int effIndex) {
    return Aimed(Volley(bullet, Interval::Fixed, 0.2f, false, Place::Point, effIndex),
                 Aim::ShotPointInAttackRange);
}

// The strike on an enemy: the enemy and the point; the evolutions read both rows.
VolleySettings EnemyStrike(const char* bullet, float seconds, int effIndex) {
    // Sets no aim, so AimShot does nothing for these settings. A class that uses them has to
    // choose the target itself before it calls Record, as FindTarget does.
    return Volley(bullet, Interval::Fixed, seconds, true, Place::TargetAndPoint, effIndex);
}

// A ring's step: 360 / size in integer division, 0 for no size.
int Step(int size) {
    // The remainder is dropped: 7 shots get a step of 51, the last one stands at 306 and the gap
    // back to the start is 54. The test for 0 keeps an empty volley from dividing by zero.
    return size > 0 ? 360 / size : 0;
}

} // namespace

// ---------------------------------------------------------------- the template

float RoleSkillControllerVolley::ShotInterval() const {
    // Reads the row on each call, so a row swapped in by a new level counts from the next frame.
    // The two rate cases and EveryFrame ignore `seconds`, which their settings leave at 0.
    switch (m_Settings.interval) {
    case Interval::LevelDamageRate:
        return skillData != nullptr ? skillData->SkillDamageRate() : 0.f;
    case Interval::EvolutionDamageRate:
        return maxSkilldata != nullptr ? maxSkilldata->EffectDamageRate() : 0.f;
    case Interval::EveryFrame:
        return 0.f;
    default:
        return m_Settings.seconds;
    }
}

void RoleSkillControllerVolley::SetFire() {
    RoleSkillControllerBase::SetFire();
    if (m_Settings.setFireSound != 0) PlaySkillFightSound(m_Settings.setFireSound);
    // AimShot leaves TargetPos alone for this aim, so the point drawn here holds until the next
    // SetFire.
    if (m_Settings.aim == Aim::VolleyPointInAttackRange) GetTargetPos(nullptr, LevelAttackRange());
}

void RoleSkillControllerVolley::OnUpdate(engine::Transform& player) {
    RoleSkillControllerBase::OnUpdate(player);
    ApplyUpdate(player);
}

// Shoot is virtual, so a member that only changes what one shot shows overrides Shoot and keeps
// this timing. Members with a different rhythm override ApplyUpdate and still get the base step
// from OnUpdate.
void RoleSkillControllerVolley::ApplyUpdate(engine::Transform& player) {
    TimedVolley(ShotInterval(), m_Settings.strict, [&] { Shoot(player); });
}

// The aim comes first because Record reads TargetPos and Target when it builds the shot.
void RoleSkillControllerVolley::Shoot(engine::Transform& player) {
    AimShot();
    Show(m_Settings.bullet, Record(player, 0, m_Settings.effIndex));
}

void RoleSkillControllerVolley::AimShot() {
    switch (m_Settings.aim) {
    case Aim::ShotPointInAttackRange:
        GetTargetPos(nullptr, LevelAttackRange());
        break;
    case Aim::ShotPointInMaxRange:
        GetTargetPos(nullptr, LevelMaxRange());
        break;
    case Aim::ShotPointNearby:
        GetTargetPos(nullptr, 1.f);
        break;
    // Covers None and the point shared by a volley; drawing here would give each shot of that
    // volley its own point.
    default:
        break;
    }
}

// Only the placements with a parent transform (FirePos, Facing, Squad) carry the number. The other
// three drop it, so a ring or a sweep needs one of the first three. Evolution() is null for a
// level class, and the record then gets the level row alone.
std::shared_ptr<SkillBulletDataLevel> RoleSkillControllerVolley::Record(engine::Transform& player, int number,
                                                                        int effIndex) const {
    switch (m_Settings.place) {
    case Place::FirePos: {
        // A skill no hero uses (ByRoleID 0) has no muzzle: its shots leave from the squad's facing, as
        // they would otherwise start wherever their pooled object last stood, aimed along the world axis.
        engine::Transform* from = firePos.Get();
        if (from == nullptr) from = Facing();
        return std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), from, number, effIndex);
    }
    case Place::Facing:
        return std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), Facing(), number, effIndex);
    case Place::Squad:
        return std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), &player, number, effIndex);
    case Place::TargetAndPoint:
        return std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), Target.Get(), TargetPos,
                                                      effIndex);
    case Place::Origin:
        return std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), engine::Vector3(), effIndex);
    default:
        return std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), TargetPos, effIndex);
    }
}

// Takes over the record, so a caller that adds fields to it, such as TargetPos, must do so before
// this call.
void RoleSkillControllerVolley::Show(const char* bullet, std::shared_ptr<SkillBulletDataLevel> record) const {
    ShowControllerShot(bullet, std::move(record));
}

engine::Transform* RoleSkillControllerVolley::Facing() const {
    PlayerSystem* squad = Player();
    return squad != nullptr ? squad->GetPlayerForward() : nullptr;
}

// Evolutions use the level row's ranges too; the evolution row is not consulted for either range.
float RoleSkillControllerVolley::LevelAttackRange() const {
    return skillData != nullptr ? skillData->AttackRange() : 0.f;
}

float RoleSkillControllerVolley::LevelMaxRange() const {
    return skillData != nullptr ? skillData->BulletMaxRange() : 0.f;
}

// ---------------------------------------------------------------- the members of the template alone

#define GAME_DEFINE_PLAIN_VOLLEY_CONTROLLER(Name, Settings)                                                  \
    RoleSkillController_##Name::RoleSkillController_##Name() : RoleSkillControllerVolley(Settings) {}
// The settings column is expanded only here, because it calls the helpers of the unnamed namespace
// above; the header's expansion drops it. A new entry gets its class and constructor from this
// list, but is registered only once it also stands in GAME_VOLLEY_CONTROLLERS.
GAME_PLAIN_VOLLEY_CONTROLLERS(GAME_DEFINE_PLAIN_VOLLEY_CONTROLLER)
#undef GAME_DEFINE_PLAIN_VOLLEY_CONTROLLER

// ---------------------------------------------------------------- 1001Max02

RoleSkillController_1001Max02::RoleSkillController_1001Max02()
    : RoleSkillControllerVolley(
          Volley("Rocket_Bullet_Max02", Interval::Fixed, 0.2f, false, Place::FirePos, 0)) {}

void RoleSkillController_1001Max02::Shoot(engine::Transform& player) {
    Enemy* first = nullptr;
    const std::vector<Enemy*>& near = SkillUtility::GetSphereEnemy(player.Position(), LevelMaxRange(), true);
    if (!near.empty()) first = near.front();
    // Assigned also when nobody is in range, so an enemy from an earlier shot does not linger as
    // the target.
    Target = first;
    TargetPos =
        first != nullptr ? first->CachedTransform().Position() : player.Position() + player.Forward() * 2.f;
    // EffectDamageAngle serves as a distance here. With 2 and a random offset of (0.5, 0.3, -0.25)
    // the point moves by (1, 0, -0.5); dropping y keeps it at its height.
    const float scatter = maxSkilldata != nullptr ? maxSkilldata->EffectDamageAngle() : 0.f;
    const engine::Vector3 off = engine::Random::InsideUnitSphere();
    TargetPos = TargetPos + engine::Vector3(off.x, 0.f, off.z) * scatter;
    // The fire point placement passes no aim point to the record, so the scattered point is set by
    // hand. The blast is built directly from the point, because Record would place it on the fire
    // point as well.
    auto flight = Record(player, 0, 0);
    flight->TargetPos = TargetPos;
    auto blast = std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), TargetPos, 1);
    // The flight ends when its blast goes off, if it has not reached the point by then.
    flight->BlastDone = blast->BlastDone = std::make_shared<bool>(false);
    // Both records must be complete by now, since each pointer is empty once it has been moved
    // into Show.
    Show("Rocket_Bullet_Max02", std::move(flight));
    Show("Rocket_Bullet_Boom_Max02", std::move(blast));
}

// ---------------------------------------------------------------- 1004

RoleSkillController_1004Level::RoleSkillController_1004Level()
    : RoleSkillControllerVolley(EnemyStrike("Skill1004_Bullet", 0.2f, 0)) {}

void RoleSkillController_1004Level::FindTarget(engine::Transform& player) {
    const float range = LevelMaxRange();
    Enemy* chosen = nullptr;
    const std::vector<Enemy*>& near = SkillUtility::GetSphereEnemy(player.Position(), range, false);
    if (!near.empty()) {
        chosen = near.front();
        // The list starts with the strongest kind, so a normal enemy in front means the rest are
        // normal too. The upper bound is exclusive: 3 enemies give index 0, 1 or 2.
        if (chosen->GetEnemyType() == EnemyType::NORMAL)
            chosen =
                near[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(near.size())))];
    }
    // A null enemy asks for a random point within the range, so a volley also fires with nobody
    // near.
    GetTargetPos(chosen, range);
}

void RoleSkillController_1004Level::Shoot(engine::Transform& player) {
    FindTarget(player);
    Show(Settings().bullet, Record(player, 0, Settings().effIndex));
}

RoleSkillController_1004Max01::RoleSkillController_1004Max01()
    : RoleSkillController_1004Level(EnemyStrike("Skill1004_Bullet_Max01", 0.1f, 0)) {}

// Aiming comes before the timer step, so a group that falls due is sent at the target found in
// this same frame. The isShoot test spares the enemy search between volleys. The timer calls
// ShowBullet, so the level class's Shoot is not used here.
void RoleSkillController_1004Max01::ApplyUpdate(engine::Transform& player) {
    if (isShoot) FindTarget(player);
    TimedVolley(ShotInterval(), true, [&] { ShowBullet(player); });
}

void RoleSkillController_1004Max01::ShowBullet(engine::Transform& player) {
    // Both ends are included. A group counts as one shot of the volley, so a size of 4 shows
    // between 4 and 12 strikes. The strikes of a group share the target and the point.
    const int group = CommonUtility::GetMathRandomLR(1, 3);
    for (int i = 0; i < group; ++i)
        Show(Settings().bullet, Record(player, 0, Settings().effIndex));
}

RoleSkillController_1004Max02::RoleSkillController_1004Max02()
    : RoleSkillController_1004Level(
          Aimed(Volley("Skill1004_Bullet_Max02", Interval::Fixed, 0.2f, true, Place::Point, 0),
                Aim::ShotPointInMaxRange)) {}

// Skips the level class's Shoot, whose FindTarget would aim at an enemy, and goes back to the
// template, where AimShot draws the random point.
void RoleSkillController_1004Max02::Shoot(engine::Transform& player) {
    RoleSkillControllerVolley::Shoot(player);
}

RoleSkillController_1004Max03::RoleSkillController_1004Max03()
    : RoleSkillController_1004Level(EnemyStrike("Skill1004_Bullet_Max03", 0.2f, 1)) {}

// ---------------------------------------------------------------- 1006Max02

RoleSkillController_1006Max02::RoleSkillController_1006Max02()
    : RoleSkillControllerVolley(
          Volley("Skill1006_Bullet_Max02", Interval::EvolutionDamageRate, 0.f, true, Place::Origin, 0)) {}

void RoleSkillController_1006Max02::OnUpdate(engine::Transform& player) {
    // Goes first so that the icon gets the cooldown as it stands after this frame's step.
    RoleSkillControllerVolley::OnUpdate(player);
    if (RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager();
        skills != nullptr && skillData != nullptr)
        skills->UpdateCDUI(skillData->SkillSignID(), timer_CD, GetMaxCD());
}

// ---------------------------------------------------------------- 1016

RoleSkillController_1016Level::RoleSkillController_1016Level()
    : RoleSkillControllerVolley(
          Volley("FlamingGrenades_Bullet", Interval::Fixed, 0.1f, false, Place::Facing, 0)) {}

void RoleSkillController_1016Level::SetFire() {
    RoleSkillControllerVolley::SetFire();
    // Drawn once per volley; a fresh angle for each shot would break the even spacing of the ring.
    randAange = CommonUtility::GetMathRandom(0, 360);
}

int RoleSkillController_1016Level::RingStep() const {
    return Step(maxShootCount);
}

// With a size of 5 and a start of 100 the counts 0 to 4 give 100, 172, 244, 316 and 388. The angle
// is not wrapped at 360.
void RoleSkillController_1016Level::Fire(engine::Transform& player) {
    Show(Settings().bullet, Record(player, randAange + RingStep() * currentShootCount, Settings().effIndex));
}

RoleSkillController_1016Max02::RoleSkillController_1016Max02()
    : RoleSkillController_1016Level(
          Volley("FlamingGrenades_Bullet_Max", Interval::Fixed, 0.1f, false, Place::Facing, 0)) {}

// Leaves out the random start, which SetFire still draws: a size of 4 gives 0, 90, 180 and 270.
void RoleSkillController_1016Max02::Fire(engine::Transform& player) {
    Show(Settings().bullet, Record(player, RingStep() * currentShootCount, Settings().effIndex));
}

// ---------------------------------------------------------------- 1022

RoleSkillController_1022Level::RoleSkillController_1022Level()
    : RoleSkillController_1022Level(
          Volley("SwordLight_Bullet", Interval::Fixed, 0.2f, false, Place::FirePos, 0),
          "SwordLight_BulletEffect") {}

void RoleSkillController_1022Level::InitData(const DRNewSkillPPF* level, bool isInit) {
    RoleSkillControllerVolley::InitData(level, isInit);
    // The content check makes sure the list has its first entry.
    maxCount = level != nullptr && !level->DamageCount().empty() ? level->DamageCount()[0] : 0;
}

// ShootCount is cleared only when the effect is shown, so it runs on from one volley to the next.
// With a maxCount of 5 and volleys of 3, the effect comes with the second shot of the second
// volley. A maxCount of 0 shows it with every shot. The base check still decides when the volley
// ends.
bool RoleSkillController_1022Level::CheckMaxBulletCount() {
    ++ShootCount;
    if (ShootCount >= maxCount) {
        // The effect places itself on the squad; the point handed over is the controller's unset one.
        Show(m_Effect, std::make_shared<SkillBulletDataLevel>(skillData, Evolution(), TargetPos, 1));
        ShootCount = 0;
    }
    return RoleSkillControllerVolley::CheckMaxBulletCount();
}

RoleSkillController_1022Max01::RoleSkillController_1022Max01()
    : RoleSkillController_1022Level(
          Volley("SwordLightMax_Bullet", Interval::Fixed, 0.2f, false, Place::FirePos, 0),
          "SwordLightMax_BulletEffect") {}

void RoleSkillController_1022Max01::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    RoleSkillControllerVolley::InitData(level, evolution);
    // Set after the base set-up, so the evolution row's count is the one that stays. The two
    // evolutions derived from this class inherit it along with the bullet and effect names.
    maxCount = evolution != nullptr && !evolution->EffectDamageCount().empty()
                   ? evolution->EffectDamageCount()[0]
                   : 0;
}

// ---------------------------------------------------------------- 1027Max01

RoleSkillController_1027Max01::RoleSkillController_1027Max01()
    : RoleSkillControllerVolley(
          Volley("Skill1027_Bullet_Max01", Interval::EveryFrame, 0.f, false, Place::Facing, 0)) {}

void RoleSkillController_1027Max01::SetFire() {
    RoleSkillControllerVolley::SetFire();
    randAange = CommonUtility::GetMathRandom(0, 360);
}

// Goes round TimedVolley and shows one shot per frame, so the time a ring takes depends on the
// frame rate: 12 shots at 60 frames a second take 0.2 seconds. The angle uses the count before
// CheckMaxBulletCount runs, and that call is what this step relies on to end the volley.
void RoleSkillController_1027Max01::ApplyUpdate(engine::Transform& player) {
    if (!isShoot) return;
    Show(Settings().bullet, Record(player, randAange + Step(maxShootCount) * currentShootCount, 0));
    CheckMaxBulletCount();
}

// ---------------------------------------------------------------- 1030Max01

RoleSkillController_1030Max01::RoleSkillController_1030Max01()
    : RoleSkillControllerVolley(
          Volley("Skill1030_Bullet_Max01", Interval::EvolutionDamageRate, 0.f, false, Place::Facing, 0)) {}

void RoleSkillController_1030Max01::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    RoleSkillControllerVolley::InitData(level, evolution);
    UpdateSkill();
}

// ---------------------------------------------------------------- 4000

RoleSkillController_4000Level::RoleSkillController_4000Level()
    : RoleSkillControllerVolley(
          Volley("Skill4000_Bullet", Interval::LevelDamageRate, 0.f, true, Place::Facing, 0)) {}

// For 90 degrees and 4 shots angleDif is 30 and angleHalf 45, which gives -45, -15, 15 and 45. The
// division is made in integers before the cast: 100 degrees give 33, so the last shot is at 49
// instead of 50. The size test avoids dividing by zero for a single shot.
void RoleSkillController_4000Level::SetFire() {
    RoleSkillControllerVolley::SetFire();
    const int towards = skillData != nullptr ? skillData->SkillTowards() : 0;
    angleHalf = static_cast<float>(towards) * 0.5f;
    angleDif = maxShootCount > 1 ? static_cast<float>(towards / (maxShootCount - 1)) : 0.f;
}

void RoleSkillController_4000Level::Shoot(engine::Transform& player) {
    // The cast cuts towards zero, so both sides stay symmetric: 45 degrees over 4 shots gives -22,
    // -7, 7 and 22.
    const int number = static_cast<int>(angleDif * static_cast<float>(currentShootCount) - angleHalf);
    Show(Settings().bullet, Record(player, number, 0));
}

// ---------------------------------------------------------------- 4001

RoleSkillController_4001Level::RoleSkillController_4001Level()
    : RoleSkillControllerVolley(Volley("Skill4001_Bullet", Interval::Fixed, 0.2f, true, Place::Squad, 0)) {}

void RoleSkillController_4001Level::InitData(const DRNewSkillPPF* level, bool isInit) {
    RoleSkillControllerVolley::InitData(level, isInit);
    nowFireNum = 1;
}

void RoleSkillController_4001Level::SetFire() {
    RoleSkillControllerVolley::SetFire();
    // The content check makes sure the list has its first entry.
    const int most =
        skillData != nullptr && !skillData->BulletCount().empty() ? skillData->BulletCount()[0] : 1;
    // Grows first and wraps after: with a limit of 3, a size of 3 becomes 4 and so returns to 1.
    ++nowFireNum;
    if (nowFireNum > most) nowFireNum = 1;
    // Holds the largest size, not this volley's; ApplyUpdate ends the volley by nowFireNum.
    maxShootCount = most;
    // A turn about the y axis in degrees, not a position, despite the name. Drawn once, so the
    // shots of a volley share it.
    lastEndPos = engine::Vector3(0.f, engine::Random::Range(0.f, 360.f), 0.f);
}

void RoleSkillController_4001Level::ApplyUpdate(engine::Transform& player) {
    if (!isShoot) return;
    shootIntervel_timer += FrameTime();
    if (shootIntervel_timer <= ShotInterval()) return;
    shootIntervel_timer = 0.f;
    auto record = Record(player, currentShootCount, 0);
    // The squad placement carries no point, so the shared turn is added to the record before it is
    // shown.
    record->TargetPos = lastEndPos;
    Show(Settings().bullet, std::move(record));
    ++currentShootCount;
    if (currentShootCount >= nowFireNum) isShoot = false;
}

// ---------------------------------------------------------------- registration

namespace skills {

// The macro writes `registry.Register<...>` for each entry, so the parameter must keep this name.
// Each listed class needs a public default constructor, and a name registered twice throws.
void RegisterVolleyControllers(RoleSkillControllerRegistry& registry) {
    GAME_VOLLEY_CONTROLLERS(GAME_REGISTER_SKILL_CONTROLLER)
}

} // namespace skills

} // namespace game
