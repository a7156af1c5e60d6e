#pragma once
// The burst skills: at the end of a cooldown that the firing decision lets through, the whole volley
// appears in one frame: a single heavy shot, a fan spread over an angle, a ring, a sky strike at the
// strongest enemy in range, a mine at the squad's feet, or one homing shot for each enemy in a cone in
// front of the hero.
//
// A fan of n shots over a width W gives shot i the yaw trunc(W / d x i - W x 0.5) degrees (toward zero),
// with d = n - 1 for the fans centred on the facing and d = n for the evolutions whose fans lean to one
// side; a fan of one shot under d = n - 1 is the single shot at 0.
#include "game/skills/controllers/RoleSkillControllerBase.h"

namespace game {

class RoleSkillControllerRegistry;

// ---------------------------------------------------------------- single shots from the fire point

class RoleSkillController_1000Level : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
};
class RoleSkillController_1000Max01 : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
};

// ---------------------------------------------------------------- bombs thrown along the facing

class RoleSkillController_1005Level : public RoleSkillControllerBase {
public:
    static constexpr int FightSoundId = 70501;
    void SetFire() override;
    void OnUpdate(engine::Transform& player) override;
};
class RoleSkillController_1005Max02 : public RoleSkillControllerBase {
public:
    void SetFire() override;
    void OnUpdate(engine::Transform& player) override;

protected:
    virtual const char* BulletClass() const { return "Energybomb_Max02"; }
};
class RoleSkillController_1005Max03 : public RoleSkillController_1005Max02 {
protected:
    const char* BulletClass() const override { return "Energybomb_Max03"; }
};

// ---------------------------------------------------------------- sky strikes

class RoleSkillController_1008Level : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
    // Aims at the strongest enemy within BulletMaxRange of the squad (a random point there without one)
    // and shows the emitter above it.
    virtual void CreatClose();
    virtual void ApplyUpdate(engine::Transform& player);

    engine::Vector3 closePos;

protected:
    // Aims as CreatClose does; the point becomes closePos.
    void AimClose();
};
class RoleSkillController_1008Max01 : public RoleSkillController_1008Level {
public:
    void CreatClose() override;
};
class RoleSkillController_1008Max02 : public RoleSkillController_1008Max01 {};
class RoleSkillController_1008Max03 : public RoleSkillController_1008Max01 {
public:
    void CreatClose() override;
};

// ---------------------------------------------------------------- flame emitters

// One emitter at every cooldown end, whether or not anything is in reach.
class RoleSkillController_1010Level : public RoleSkillControllerBase {
public:
    void SetFire() override;
    void OnUpdate(engine::Transform& player) override;
};
// The evolutions fire without a target test and without the attack animation.
class RoleSkillController_1010Max01 : public RoleSkillController_1010Level {
public:
    void SetFire() override;

protected:
    virtual const char* BulletClass() const { return "FlameEmitter_BulletMax01"; }
};
class RoleSkillController_1010Max02 : public RoleSkillController_1010Max01 {
protected:
    const char* BulletClass() const override { return "FlameEmitter_BulletMax02"; }
};
// Emitters EffectDamageAngle + 10 degrees apart, the first at -trunc(EffectDamageAngle x n) / 2.
class RoleSkillController_1010Max03 : public RoleSkillController_1010Max01 {
public:
    void SetFire() override;
};

// ---------------------------------------------------------------- shotgun blasts

class RoleSkillController_1024Level : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
    virtual void Fire();
};
class RoleSkillController_1024Max01 : public RoleSkillController_1024Level {
public:
    void Fire() override;
};
class RoleSkillController_1024Max02 : public RoleSkillController_1024Max01 {};
class RoleSkillController_1024Max03 : public RoleSkillController_1024Max01 {};

// ---------------------------------------------------------------- mines and thrown bombs

class RoleSkillController_1025Level : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
};
class RoleSkillController_1025Max01 : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
};

// ---------------------------------------------------------------- the ring

class RoleSkillController_1029Max01 : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
};

// ---------------------------------------------------------------- 1031 to 1036

// The base step, then the skill's own step of the frame.
class RoleSkillControllerApplyBase : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
    virtual void ApplyUpdate(engine::Transform& player) = 0;
};

class RoleSkillController_1031Level : public RoleSkillControllerApplyBase {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
class RoleSkillController_1031Max01 : public RoleSkillControllerApplyBase {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
class RoleSkillController_1032Level : public RoleSkillControllerApplyBase {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
class RoleSkillController_1032Max01 : public RoleSkillControllerApplyBase {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
class RoleSkillController_1034Level : public RoleSkillControllerApplyBase {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
class RoleSkillController_1034Max01 : public RoleSkillControllerApplyBase {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
class RoleSkillController_1035Level : public RoleSkillControllerApplyBase {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
class RoleSkillController_1035Max01 : public RoleSkillControllerApplyBase {
public:
    void ApplyUpdate(engine::Transform& player) override;
};

// One homing shot for each enemy within AttackRange in the 60-degree cone in front of the fire point,
// the strongest kind first and the nearest first within a kind, up to the volley size. The cone's
// result is used in the frame it was found and then let go.
class RoleSkillController_1036Level : public RoleSkillControllerApplyBase {
public:
    static constexpr float ConeAngle = 60.f;
    bool CheckTarget() override;
    void ApplyUpdate(engine::Transform& player) override;

protected:
    virtual const char* BulletClass() const { return "Skill1036_Bullet"; }
};
class RoleSkillController_1036Max01 : public RoleSkillController_1036Level {
protected:
    const char* BulletClass() const override { return "Skill1036_Bullet_Max"; }
};

// The yaw of shot i of a fan of `width` degrees under the divisor, truncated toward zero.
int BurstFanNumber(float width, int divisor, int i);

// Every burst controller, as X(class name after "RoleSkillController_", the highest effect index it shows,
// the list columns whose first entry it or its bullets read): NoLists; LevelBulletCount and
// EvolutionBulletCount (a sky strike's emitter drops that many strikes); LevelPenetrateCount (a chain
// lightning's links, read from the level row by the evolution too).
#define GAME_BURST_CONTROLLERS(X)                                                                            \
    X(1000Level, 0, NoLists)                                                                                 \
    X(1000Max01, 0, NoLists)                                                                                 \
    X(1005Level, 0, NoLists)                                                                                 \
    X(1005Max02, 0, NoLists)                                                                                 \
    X(1005Max03, 0, NoLists)                                                                                 \
    X(1008Level, 1, LevelBulletCount)                                                                        \
    X(1008Max01, 1, EvolutionBulletCount)                                                                    \
    X(1008Max02, 1, EvolutionBulletCount)                                                                    \
    X(1008Max03, 1, EvolutionBulletCount)                                                                    \
    X(1010Level, 0, NoLists)                                                                                 \
    X(1010Max01, 0, NoLists)                                                                                 \
    X(1010Max02, 0, NoLists)                                                                                 \
    X(1010Max03, 0, NoLists)                                                                                 \
    X(1024Level, 1, NoLists)                                                                                 \
    X(1024Max01, 1, NoLists)                                                                                 \
    X(1024Max02, 1, NoLists)                                                                                 \
    X(1024Max03, 1, NoLists)                                                                                 \
    /* The mine's blast shows effect 1; the thrown bomb 2 and its blast 3. */                                \
    X(1025Level, 1, NoLists)                                                                                 \
    X(1025Max01, 3, NoLists)                                                                                 \
    X(1029Max01, 0, NoLists)                                                                                 \
    X(1031Level, 0, NoLists)                                                                                 \
    X(1031Max01, 0, NoLists)                                                                                 \
    X(1032Level, 0, NoLists)                                                                                 \
    X(1032Max01, 0, NoLists)                                                                                 \
    X(1034Level, 0, NoLists)                                                                                 \
    X(1034Max01, 0, NoLists)                                                                                 \
    X(1035Level, 0, NoLists)                                                                                 \
    X(1035Max01, 0, NoLists)                                                                                 \
    X(1036Level, 0, LevelPenetrateCount)                                                                     \
    X(1036Max01, 0, LevelPenetrateCount)

namespace skills {
// Registers the burst controllers of the list with what each reads of its rows.
void RegisterBurstControllers(RoleSkillControllerRegistry& registry);
} // namespace skills

} // namespace game
