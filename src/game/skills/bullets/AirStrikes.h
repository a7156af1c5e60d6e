#pragma once
// The air strikes of skills 1002 and 4004 and the decoys of skill 1015.
//
// An air strike ignores the point its controller chose: it flies across the screen between the main
// camera rig's points "Point_0" .. "Point_3" (looked up each time one is shown), hurting every enemy it
// passes once per contact, and hides when its flown distance reaches the level BulletMaxRange. The
// second evolution, while the squad is steered, comes instead from 50 behind the squad along its heading.
// A camera without the points is a scene error: logged, and the strike hides.
//
// A decoy stands at its point for its duration and, at once and then every second, draws the normal and
// special enemies within its radius that it has not drawn yet (never an elite or a boss); at its end it
// leaves its explosion, which hurts every enemy whose collider enters it for 1.5 s, and releases the
// enemies it drew that are still there.
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

// ---------------------------------------------------------------- air strikes

class FireSupportBullet : public SkillBulletBase {
public:
    static constexpr int ShowSoundId = 70021;
    static constexpr int TrailEffectId = 501911;
    static constexpr float TrailSeconds = 3.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The member's placement once the show's sound has played; false when the camera rig lacks a point.
    virtual bool Place() = 0;
    // Moves by the speed over the step and hides at the level BulletMaxRange.
    void Fly(float speed, float step);
    // The world position of the camera rig's point of that number into `at`; logged when missing.
    bool RigPoint(int index, engine::Vector3& at) const;
    // From P1 + (a, 1, 0) looking at P3: the level strike's path.
    bool PlaceAcross();
    // One of the four paths between the rig's points, shifted sideways by a and b.
    bool PlaceOnRandomPath();
    void ShowEff();
};

class FireSupport_Bullet : public FireSupportBullet {
protected:
    bool Place() override { return PlaceAcross(); }
    void OnUpdate(float elapse, float realElapse) override;
};
class FireSupport_Bullet4004 final : public FireSupport_Bullet {};

// The evolutions move in physics steps at the evolution BulletSpeed.
class FireSupportEvolvedBullet : public FireSupportBullet {
protected:
    void OnUpdate(float elapse, float realElapse) override;
    void OnPhysicsStep() override;
};
class FireSupport_Max01Bullet final : public FireSupportEvolvedBullet {
protected:
    bool Place() override { return PlaceOnRandomPath(); }
};
class FireSupport_Max02Bullet final : public FireSupportEvolvedBullet {
public:
    static constexpr float FromBehind = 50.f;
    static constexpr float Ahead = 200.f;

protected:
    bool Place() override;
};
class FireSupport_Max03Bullet final : public FireSupportEvolvedBullet {
protected:
    bool Place() override;
};

// ---------------------------------------------------------------- decoys

class SuperSymbiosisDecoy : public SkillBulletBase {
public:
    static constexpr float DrawSeconds = 1.f;
    // Draws the enemies in its radius not drawn yet.
    void Ridicule();
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    std::vector<fw::EntityHandle<Enemy>> RidiculedEnemy;

protected:
    SuperSymbiosisDecoy(bool isMax, const char* explosion, bool scaledByRows, bool physicsLife)
        : m_IsMax(isMax), m_Explosion(explosion), m_ScaledByRows(scaledByRows), m_PhysicsLife(physicsLife) {}
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnPhysicsStep() override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void Age(float step);
    float Radius() const;

    bool m_IsMax;
    const char* m_Explosion;
    bool m_ScaledByRows;
    bool m_PhysicsLife;
};

class SuperSymbiosis_Bullet final : public SuperSymbiosisDecoy {
public:
    SuperSymbiosis_Bullet() : SuperSymbiosisDecoy(false, "SuperSymbiosis_BoombBullet", false, false) {}
};
class SuperSymbiosisMax01_Bullet final : public SuperSymbiosisDecoy {
public:
    SuperSymbiosisMax01_Bullet()
        : SuperSymbiosisDecoy(true, "SuperSymbiosisMax01_BoombBullet", false, false) {}
};
class SuperSymbiosisMax02_Bullet final : public SuperSymbiosisDecoy {
public:
    SuperSymbiosisMax02_Bullet()
        : SuperSymbiosisDecoy(true, "SuperSymbiosisMax02_BoombBullet", true, false) {}
};
class SuperSymbiosisMax03_Bullet final : public SuperSymbiosisDecoy {
public:
    SuperSymbiosisMax03_Bullet()
        : SuperSymbiosisDecoy(true, "SuperSymbiosisMax03_BoombBullet", false, true) {}
};

// The explosion: hurts every enemy whose collider enters it, on any layer, for 1.5 s of physics steps.
class SuperSymbiosisExplosion : public SkillBulletBase {
public:
    static constexpr int ShowSoundId = 70152;
    static constexpr float LifeSeconds = 1.5f;

protected:
    SuperSymbiosisExplosion(bool isMax, bool scaledByRows) : m_IsMax(isMax), m_ScaledByRows(scaledByRows) {}
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    bool m_IsMax;
    bool m_ScaledByRows;
};

class SuperSymbiosis_BoombBullet final : public SuperSymbiosisExplosion {
public:
    SuperSymbiosis_BoombBullet() : SuperSymbiosisExplosion(false, false) {}
};
class SuperSymbiosisMax01_BoombBullet final : public SuperSymbiosisExplosion {
public:
    SuperSymbiosisMax01_BoombBullet() : SuperSymbiosisExplosion(true, false) {}
};
class SuperSymbiosisMax02_BoombBullet final : public SuperSymbiosisExplosion {
public:
    SuperSymbiosisMax02_BoombBullet() : SuperSymbiosisExplosion(true, true) {}
};
class SuperSymbiosisMax03_BoombBullet final : public SuperSymbiosisExplosion {
public:
    SuperSymbiosisMax03_BoombBullet() : SuperSymbiosisExplosion(true, false) {}
};

// The look of the second evolution's decoy and explosion: the level ScaleCoefficient times the
// evolution EffectScaleCoefficient, without the skill-size buff.
float DecoyRowScale(const SkillBulletBase& bullet);

#define GAME_AIR_STRIKES_AND_DECOYS(X)                                                                       \
    X(FireSupport_Bullet)                                                                                    \
    X(FireSupport_Bullet4004)                                                                                \
    X(FireSupport_Max01Bullet)                                                                               \
    X(FireSupport_Max02Bullet)                                                                               \
    X(FireSupport_Max03Bullet)                                                                               \
    X(SuperSymbiosis_Bullet)                                                                                 \
    X(SuperSymbiosisMax01_Bullet)                                                                            \
    X(SuperSymbiosisMax02_Bullet)                                                                            \
    X(SuperSymbiosisMax03_Bullet)                                                                            \
    X(SuperSymbiosis_BoombBullet)                                                                            \
    X(SuperSymbiosisMax01_BoombBullet)                                                                       \
    X(SuperSymbiosisMax02_BoombBullet)                                                                       \
    X(SuperSymbiosisMax03_BoombBullet)

} // namespace game
