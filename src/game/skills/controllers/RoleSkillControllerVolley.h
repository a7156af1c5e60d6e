#pragma once
// The timed-volley skills: at the end of a cooldown that the firing decision lets through a volley
// starts, and while it is under way the controller shows one shot (or one group) each time its interval
// has passed, until the volley's size is reached. What sets the members apart is the interval, the
// bullet and where it is placed, the effect index, and how the shots are aimed:
//
// - a point chosen once per volley (every shot of the volley gets it), or one per shot;
// - the enemy in range of the strongest kind (a random one when all are normal), else a random point;
// - a ring laid out from a start angle in steps of 360 / size degrees (integer division);
// - a volley that grows by one shot each cooldown.
//
// An interval is *strict* when the timer must exceed it rather than reach it.
#include <memory>

#include "engine/math/Vector3.h"
#include "game/skills/controllers/RoleSkillControllerBase.h"

namespace game {

class RoleSkillControllerRegistry;
class SkillBulletDataLevel;

struct VolleySettings {
    // Where the time between two shots comes from.
    enum class Interval {
        Fixed,               // `seconds`
        LevelDamageRate,     // the level row's SkillDamageRate
        EvolutionDamageRate, // the evolution row's EffectDamageRate
        EveryFrame,          // one shot in every frame of the volley
    };
    // What a shot's record is placed on.
    enum class Place {
        FirePos,        // the hero's fire point as parent
        Facing,         // the squad's facing transform as parent
        Squad,          // the squad's own transform as parent
        Point,          // the aim point (TargetPos)
        TargetAndPoint, // the aimed enemy (Target) and the aim point
        Origin,         // the point (0, 0, 0)
    };
    // How the aim point is chosen.
    enum class Aim {
        None,
        VolleyPointInAttackRange, // one random point within the level AttackRange per volley
        ShotPointInAttackRange,   // one random point within the level AttackRange per shot
        ShotPointInMaxRange,      // one random point within the level BulletMaxRange per shot
        ShotPointNearby,          // one random point within 1 per shot
    };

    const char* bullet = "";
    Interval interval = Interval::Fixed;
    float seconds = 0.f;
    bool strict = false;
    Place place = Place::FirePos;
    int effIndex = 0;
    Aim aim = Aim::None;
    // A fight sound played when a volley is decided on; 0: none.
    int setFireSound = 0;
};

class RoleSkillControllerVolley : public RoleSkillControllerBase {
public:
    explicit RoleSkillControllerVolley(const VolleySettings& settings) : m_Settings(settings) {}
    const VolleySettings& Settings() const { return m_Settings; }

    // The base decision, then the member's volley sound and the volley's aim point.
    void SetFire() override;
    // The base step, then ApplyUpdate.
    void OnUpdate(engine::Transform& player) override;
    // The volley step of a frame: a shot each time the interval has passed.
    virtual void ApplyUpdate(engine::Transform& player);

    // The time between two shots.
    float ShotInterval() const;

protected:
    // One shot: the shot's aim, then the bullet with number 0.
    virtual void Shoot(engine::Transform& player);
    // Chooses the aim of one shot (nothing for a volley-wide or no aim).
    void AimShot();
    // The record of a shot of `bullet` under the member's placement, with the number.
    std::shared_ptr<SkillBulletDataLevel> Record(engine::Transform& player, int number, int effIndex) const;
    // Shows a shot: counted as the skill's shot when the show was asked for.
    void Show(const char* bullet, std::shared_ptr<SkillBulletDataLevel> record) const;
    // The evolution row when the controller runs an evolution.
    const DRNewMaxSkillPPF* Evolution() const { return isMaxSkill ? maxSkilldata : nullptr; }
    // The squad's facing transform, or null.
    engine::Transform* Facing() const;
    float LevelAttackRange() const;
    float LevelMaxRange() const;

private:
    VolleySettings m_Settings;
};

// ---------------------------------------------------------------- the rocket aimed at a point

// Two entities per shot: a flight rocket from the fire point and the blast waiting at its point. The
// point is the first enemy within BulletMaxRange (the strongest kind first, the nearest first within a
// kind), else 2 ahead of the squad, scattered by EffectDamageAngle on the ground plane.
class RoleSkillController_1001Max02 : public RoleSkillControllerVolley {
public:
    RoleSkillController_1001Max02();

protected:
    void Shoot(engine::Transform& player) override;
};

// ---------------------------------------------------------------- the strike on an enemy

class RoleSkillController_1004Level : public RoleSkillControllerVolley {
public:
    RoleSkillController_1004Level();
    // The enemies within BulletMaxRange of the squad, strongest kind first: the first, or a random one
    // when the first is a normal enemy (then all are); a random point within BulletMaxRange without any.
    void FindTarget(engine::Transform& player);

protected:
    explicit RoleSkillController_1004Level(const VolleySettings& settings)
        : RoleSkillControllerVolley(settings) {}
    void Shoot(engine::Transform& player) override;
};
// Aims in every frame of the volley; each shot is a group of 1 to 3 strikes.
class RoleSkillController_1004Max01 : public RoleSkillController_1004Level {
public:
    RoleSkillController_1004Max01();
    void ApplyUpdate(engine::Transform& player) override;
    void ShowBullet(engine::Transform& player);
};
// A random point within BulletMaxRange per shot.
class RoleSkillController_1004Max02 : public RoleSkillController_1004Level {
public:
    RoleSkillController_1004Max02();

protected:
    void Shoot(engine::Transform& player) override;
};
class RoleSkillController_1004Max03 : public RoleSkillController_1004Level {
public:
    RoleSkillController_1004Max03();
};

// ---------------------------------------------------------------- the sweep that feeds its icon

// Also feeds its cooldown icon at the end of every frame, also while cooldowns are paused.
class RoleSkillController_1006Max02 : public RoleSkillControllerVolley {
public:
    RoleSkillController_1006Max02();
    void OnUpdate(engine::Transform& player) override;
};

// ---------------------------------------------------------------- rings of fire bottles

class RoleSkillController_1016Level : public RoleSkillControllerVolley {
public:
    RoleSkillController_1016Level();
    // The base decision; the ring starts at a random whole angle 0 to 359.
    void SetFire() override;
    virtual void Fire(engine::Transform& player);

    int randAange = 0;

protected:
    explicit RoleSkillController_1016Level(const VolleySettings& settings)
        : RoleSkillControllerVolley(settings) {}
    void Shoot(engine::Transform& player) override { Fire(player); }
    // The ring step of the volley: 360 / size degrees, 0 for a size of 0.
    int RingStep() const;
};
// The ring always starts at 0 degrees.
class RoleSkillController_1016Max02 : public RoleSkillController_1016Level {
public:
    RoleSkillController_1016Max02();
    void Fire(engine::Transform& player) override;
};

// ---------------------------------------------------------------- the sword light

// Counts its shots across volleys; every maxCount shots it shows the sword-light effect on the squad.
class RoleSkillController_1022Level : public RoleSkillControllerVolley {
public:
    RoleSkillController_1022Level();
    // The base set-up; maxCount = the level row's first DamageCount.
    void InitData(const DRNewSkillPPF* skillData, bool isInit) override;
    using RoleSkillControllerVolley::InitData;
    bool CheckMaxBulletCount() override;

    int ShootCount = 0;
    int maxCount = 0;

protected:
    RoleSkillController_1022Level(const VolleySettings& settings, const char* effect)
        : RoleSkillControllerVolley(settings), m_Effect(effect) {}

private:
    const char* m_Effect;
};
// maxCount = the evolution row's first EffectDamageCount.
class RoleSkillController_1022Max01 : public RoleSkillController_1022Level {
public:
    RoleSkillController_1022Max01();
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    using RoleSkillController_1022Level::InitData;
};
class RoleSkillController_1022Max02 : public RoleSkillController_1022Max01 {};
class RoleSkillController_1022Max03 : public RoleSkillController_1022Max01 {};

// ---------------------------------------------------------------- the ring laid over frames

class RoleSkillController_1027Max01 : public RoleSkillControllerVolley {
public:
    RoleSkillController_1027Max01();
    void SetFire() override;
    void ApplyUpdate(engine::Transform& player) override;

    int randAange = 0;
};

// ---------------------------------------------------------------- the evolution that redraws its size

class RoleSkillController_1030Max01 : public RoleSkillControllerVolley {
public:
    RoleSkillController_1030Max01();
    // The base evolution set-up, then UpdateSkill.
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    using RoleSkillControllerVolley::InitData;
};

// ---------------------------------------------------------------- the sweep and the growing volley

// Hands each shot its angle in a sweep of SkillTowards degrees: shot k gets
// trunc(angleDif x k - angleHalf), angleDif = SkillTowards / (size - 1) in integer division (0 for one).
class RoleSkillController_4000Level : public RoleSkillControllerVolley {
public:
    RoleSkillController_4000Level();
    void SetFire() override;

    float angleHalf = 0.f;
    float angleDif = 0.f;

protected:
    void Shoot(engine::Transform& player) override;
};

// Each cooldown the volley grows by one shot, back to one past the first BulletCount; every shot of a
// volley gets its index as number and the volley's random turn (0, a, 0) as point.
class RoleSkillController_4001Level : public RoleSkillControllerVolley {
public:
    RoleSkillController_4001Level();
    // The base set-up; the first volley has one shot.
    void InitData(const DRNewSkillPPF* skillData, bool isInit) override;
    using RoleSkillControllerVolley::InitData;
    void SetFire() override;
    void ApplyUpdate(engine::Transform& player) override;

    int nowFireNum = 1;
    engine::Vector3 lastEndPos;
};

// The members made of the template alone: X(class name after "RoleSkillController_", settings).
#define GAME_PLAIN_VOLLEY_CONTROLLERS(X)                                                                     \
    X(1000Max03, Volley("Skill1000_Bullet_Max", Interval::EvolutionDamageRate, 0.f, true, Place::Facing, 0)) \
    X(1001Level, Volley("Rocket_Bullet", Interval::Fixed, 0.2f, false, Place::FirePos, 0))                   \
    X(1001Max01, Volley("Rocket_Bullet_Max01", Interval::Fixed, 0.2f, false, Place::FirePos, 0))             \
    X(1001Max03, Volley("Rocket_Bullet_Max03", Interval::Fixed, 0.2f, false, Place::FirePos, 0))             \
    X(1002Level, AirStrike("FireSupport_Bullet"))                                                            \
    X(1002Max01, AirStrike("FireSupport_Max01Bullet"))                                                       \
    X(1002Max02, AirStrike("FireSupport_Max02Bullet"))                                                       \
    X(1002Max03, AirStrike("FireSupport_Max03Bullet"))                                                       \
    X(1005Max01,                                                                                             \
      WithSound(Volley("Energybomb_Max01", Interval::Fixed, 0.05f, false, Place::Facing, 0), 70501))         \
    X(1006Level, Volley("Skill1006_Bullet", Interval::LevelDamageRate, 0.f, true, Place::Origin, 0))         \
    X(1006Max01,                                                                                             \
      Volley("Skill1006_Bullet_Max01", Interval::EvolutionDamageRate, 0.f, true, Place::Origin, 0))          \
    X(1006Max03,                                                                                             \
      Aimed(Volley("Skill1006_Bullet_Max03", Interval::EvolutionDamageRate, 0.f, true, Place::Point, 0),     \
            Aim::ShotPointNearby))                                                                           \
    X(1007Level, DelayedStrike("Skill1007_Bullet"))                                                          \
    X(1007Max01, DelayedStrike("Skill1007_Bullet_Max01"))                                                    \
    X(1007Max02, DelayedStrike("Skill1007_Bullet_Max02"))                                                    \
    X(1007Max03, DelayedStrike("Skill1007_Bullet_Max03"))                                                    \
    X(1009Level, Aimed(Volley("Laser_Bullet", Interval::Fixed, 0.05f, false, Place::Point, 0),               \
                       Aim::VolleyPointInAttackRange))                                                       \
    X(1012Level, Volley("Skill1012_Bullet", Interval::Fixed, 0.1f, false, Place::FirePos, 0))                \
    X(1012Max01, Volley("Skill1012_Bullet_Max01", Interval::Fixed, 0.1f, false, Place::FirePos, 0))          \
    X(1012Max02, Volley("Skill1012_Bullet_Max02", Interval::Fixed, 0.1f, false, Place::FirePos, 0))          \
    X(1012Max03, Volley("Skill1012_Bullet_Max03", Interval::Fixed, 0.1f, false, Place::FirePos, 0))          \
    X(1013Level, Volley("Cyclone_Bullet", Interval::Fixed, 0.1f, false, Place::Facing, 0))                   \
    X(1013Max01, Volley("CycloneMax01_Bullet", Interval::Fixed, 0.1f, false, Place::Facing, 0))              \
    X(1013Max02, Volley("CycloneMax02_Bullet", Interval::Fixed, 0.1f, false, Place::Facing, 0))              \
    X(1013Max03, Volley("CycloneMax03_Bullet", Interval::Fixed, 0.02f, false, Place::Facing, 0))             \
    X(1015Level, Decoy("SuperSymbiosis_Bullet", 0))                                                          \
    X(1015Max01, Decoy("SuperSymbiosisMax01_Bullet", 2))                                                     \
    X(1015Max02, Decoy("SuperSymbiosisMax02_Bullet", 2))                                                     \
    X(1015Max03, Decoy("SuperSymbiosisMax03_Bullet", 2))                                                     \
    X(1027Level, Volley("Skill1027_Bullet", Interval::Fixed, 0.2f, true, Place::Squad, 0))                   \
    X(1029Level, Volley("Skill1029_Bullet", Interval::Fixed, 0.15f, false, Place::Squad, 0))                 \
    X(1030Level, Volley("Skill1030_Bullet", Interval::LevelDamageRate, 0.f, false, Place::Facing, 0))        \
    X(1033Level, Volley("Skill1033_Bullet", Interval::Fixed, 0.15f, true, Place::FirePos, 0))                \
    X(1033Max01, Volley("Skill1033_Bullet_Max", Interval::Fixed, 0.15f, true, Place::FirePos, 0))            \
    X(4003Level, Aimed(Volley("Skill4003_Bullet", Interval::Fixed, 0.2f, false, Place::Point, 0),            \
                       Aim::ShotPointInMaxRange))                                                            \
    X(4004Level, AirStrike("FireSupport_Bullet4004"))

#define GAME_DECLARE_PLAIN_VOLLEY_CONTROLLER(Name, Settings)                                                 \
    class RoleSkillController_##Name final : public RoleSkillControllerVolley {                              \
    public:                                                                                                  \
        RoleSkillController_##Name();                                                                        \
    };
GAME_PLAIN_VOLLEY_CONTROLLERS(GAME_DECLARE_PLAIN_VOLLEY_CONTROLLER)
#undef GAME_DECLARE_PLAIN_VOLLEY_CONTROLLER

// Every timed-volley controller, as X(class name after "RoleSkillController_", the highest effect index
// it or its bullets show, the list columns whose first entry they read): NoLists; LevelBulletCount (the
// growing volley's limit); LevelDamageCount and EvolutionDamageCount (the sword light's count).
// Rockets show their blast at index 1, the decoys
// their explosion one past their own, the fire bottles their burning area (1 for the level, 2 for the
// evolution), the delayed strike's first evolution its burning ground at 1.
#define GAME_VOLLEY_CONTROLLERS(X)                                                                           \
    X(1000Max03, 0, NoLists)                                                                                 \
    X(1001Level, 1, NoLists)                                                                                 \
    X(1001Max01, 1, NoLists)                                                                                 \
    X(1001Max02, 1, NoLists)                                                                                 \
    X(1001Max03, 1, NoLists)                                                                                 \
    X(1002Level, 1, NoLists)                                                                                 \
    X(1002Max01, 1, NoLists)                                                                                 \
    X(1002Max02, 1, NoLists)                                                                                 \
    X(1002Max03, 1, NoLists)                                                                                 \
    X(1004Level, 0, NoLists)                                                                                 \
    X(1004Max01, 0, NoLists)                                                                                 \
    X(1004Max02, 0, NoLists)                                                                                 \
    X(1004Max03, 1, NoLists)                                                                                 \
    X(1005Max01, 0, NoLists)                                                                                 \
    X(1006Level, 0, NoLists)                                                                                 \
    X(1006Max01, 0, NoLists)                                                                                 \
    X(1006Max02, 0, NoLists)                                                                                 \
    X(1006Max03, 0, NoLists)                                                                                 \
    X(1007Level, 0, NoLists)                                                                                 \
    X(1007Max01, 1, NoLists)                                                                                 \
    X(1007Max02, 0, NoLists)                                                                                 \
    X(1007Max03, 0, NoLists)                                                                                 \
    X(1009Level, 0, NoLists)                                                                                 \
    X(1012Level, 0, NoLists)                                                                                 \
    X(1012Max01, 0, NoLists)                                                                                 \
    X(1012Max02, 0, NoLists)                                                                                 \
    X(1012Max03, 0, NoLists)                                                                                 \
    X(1013Level, 0, NoLists)                                                                                 \
    X(1013Max01, 0, NoLists)                                                                                 \
    X(1013Max02, 0, NoLists)                                                                                 \
    X(1013Max03, 0, NoLists)                                                                                 \
    X(1015Level, 1, NoLists)                                                                                 \
    X(1015Max01, 3, NoLists)                                                                                 \
    X(1015Max02, 3, NoLists)                                                                                 \
    X(1015Max03, 3, NoLists)                                                                                 \
    X(1016Level, 1, NoLists)                                                                                 \
    X(1016Max02, 2, NoLists)                                                                                 \
    X(1022Level, 1, LevelDamageCount)                                                                        \
    X(1022Max01, 1, EvolutionDamageCount)                                                                    \
    X(1022Max02, 1, EvolutionDamageCount)                                                                    \
    X(1022Max03, 1, EvolutionDamageCount)                                                                    \
    X(1027Level, 0, NoLists)                                                                                 \
    X(1027Max01, 0, NoLists)                                                                                 \
    X(1029Level, 0, NoLists)                                                                                 \
    X(1030Level, 0, NoLists)                                                                                 \
    X(1030Max01, 0, NoLists)                                                                                 \
    X(1033Level, 0, NoLists)                                                                                 \
    X(1033Max01, 0, NoLists)                                                                                 \
    X(4000Level, 0, NoLists)                                                                                 \
    X(4001Level, 0, LevelBulletCount)                                                                        \
    X(4003Level, 0, NoLists)                                                                                 \
    X(4004Level, 1, NoLists)

namespace skills {
// Registers the timed-volley controllers of the list with what each reads of its rows.
void RegisterVolleyControllers(RoleSkillControllerRegistry& registry);
} // namespace skills

} // namespace game
