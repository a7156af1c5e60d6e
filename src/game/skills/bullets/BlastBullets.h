#pragma once
// The skill bullets that hurt by exploding: the rockets of skill 1001 and their blasts, the fire bottles
// of skill 1016 that fly an arc and leave a burning area, and the delayed ground blast of skill 4003. An
// explosion hits every target within the attack range of the exploding bullet once.
//
// A rocket flies from its fire point until its flown distance reaches the level BulletMaxRange or it
// touches an enemy, and leaves its blast where it ends; the third evolution passes through the enemies
// it touches, hurting each once per contact, and bursts at its range. The second evolution's flight
// rocket climbs from the squad and turns onto its point while its blast waits there 1.5 s; it hides in
// the frame it reaches the point or once that blast has gone off, and at the level BulletLifeTile when
// neither comes.
#include <vector>

#include "game/skills/bullets/AreaStrikes.h"
#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

// What the blasts share: one hit on every target in range.
class BlastBullet : public SkillBulletBase {
protected:
    void Explode(bool isMax, EffectType effectType, bool isPlayHitEffect = true);

private:
    std::vector<Enemy*> m_Targets;
};

// ---------------------------------------------------------------- rockets

class Rocket_Bullet : public BlastBullet {
public:
    static constexpr int ShowSoundId = 70011;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Contact with a qualifying enemy: the level rocket bursts.
    virtual void OnEnemyContact(Enemy& enemy);
    // Shows the rocket's blast where it is and hides.
    void Burst();
    virtual const char* BlastClass() const { return "Rocket_Bullet_Boom"; }
    virtual bool IsMax() const { return false; }
};
class Rocket_Bullet_Max01 : public Rocket_Bullet {
protected:
    void OnShow(const std::any& userData) override;
    const char* BlastClass() const override { return "Rocket_Bullet_Boom_Max01"; }
    bool IsMax() const override { return true; }
};
// Hurts every enemy it touches and bursts only at its range.
class Rocket_Bullet_Max03 : public Rocket_Bullet_Max01 {
protected:
    void OnEnemyContact(Enemy& enemy) override;
};
class Rocket_Bullet_Max02 : public SkillBulletBase {
public:
    // Climbs straight until ClimbSeconds, turned onto its point a tenth of a second later.
    static constexpr float ClimbSeconds = 0.3f;
    static constexpr float TurnSeconds = 0.5f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

// The level blast: on the ground (height 0.1) below its point, at once.
class Rocket_Bullet_Boom : public BlastBullet {
public:
    static constexpr int ShowSoundId = 70012;
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
};
// The level blast's show with the evolution row's hits; its look grows after the blast.
class Rocket_Bullet_Boom_Max01 : public Rocket_Bullet_Boom {
public:
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
};
// At its full point, 1.5 s after it is shown.
class Rocket_Bullet_Boom_Max02 : public BlastBullet {
public:
    static constexpr float AttackDelay = 1.5f;
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
};

// ---------------------------------------------------------------- fire bottles

// Thrown from the squad's facing turned by the record's number, it flies an arc (a fall of 3.8 per
// second squared) to a point maxRange ahead at the height it left from, and lays its burning area there.
class FlamingGrenades_Bullet : public SkillBulletBase {
public:
    static constexpr int ShowSoundId = 70161;
    static constexpr float Fall = 3.8f;
    virtual void GetMaxRange();
    virtual void GetSpeed();
    virtual void GetTarget();
    void Attack() override;

    float moveTime = 0.f;
    engine::Vector3 target;
    float moveSpeed = 0.f;
    float verticalSpeed = 0.f;
    float maxRange = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    virtual const char* AreaClass() const { return "FlamingGrenadesResidue_Bullet"; }
    virtual bool IsMax() const { return false; }
};
class FlamingGrenades_Bullet_Max : public FlamingGrenades_Bullet {
public:
    void GetMaxRange() override;
    void GetSpeed() override;

protected:
    const char* AreaClass() const override { return "FlamingGrenadesResidue_Bullet_Max"; }
    bool IsMax() const override { return true; }
};

// The burning area: a tick every level SkillDamageRate (no hit effect, fly texts shown); at its duration
// its vanish effect starts and it hides 0.6 s later, ticking until then (a duration under 0.6 s starts
// the vanish effect again).
class FlamingGrenadesResidue_Bullet : public BlastBullet {
public:
    static constexpr int ShowSoundId = 70162;
    static constexpr int VanishEffectId = 500713;
    static constexpr float VanishSeconds = 0.6f;
    virtual void VanishEff();

    float m_TempDamageTimer = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void Vanish(int effectId);
    virtual bool IsMax() const { return false; }
};
class FlamingGrenadesResidue_Bullet_Max : public FlamingGrenadesResidue_Bullet {
public:
    static constexpr int VanishEffectId = 500773;
    void VanishEff() override;

protected:
    void OnShow(const std::any& userData) override;
    bool IsMax() const override { return true; }
};

// ---------------------------------------------------------------- the delayed blast

// Set down on the ground at its point, it hits everything in range 0.3 s later.
class Skill4003_Bullet final : public DelayedStrikeBullet {
public:
    static constexpr float AttackDelay = 0.3f;
    Skill4003_Bullet() : DelayedStrikeBullet(AttackDelay) {}
};

#define GAME_BLAST_BULLETS(X)                                                                                \
    X(Rocket_Bullet)                                                                                         \
    X(Rocket_Bullet_Max01)                                                                                   \
    X(Rocket_Bullet_Max02)                                                                                   \
    X(Rocket_Bullet_Max03)                                                                                   \
    X(Rocket_Bullet_Boom)                                                                                    \
    X(Rocket_Bullet_Boom_Max01)                                                                              \
    X(Rocket_Bullet_Boom_Max02)                                                                              \
    X(FlamingGrenades_Bullet)                                                                                \
    X(FlamingGrenades_Bullet_Max)                                                                            \
    X(FlamingGrenadesResidue_Bullet)                                                                         \
    X(FlamingGrenadesResidue_Bullet_Max)                                                                     \
    X(Skill4003_Bullet)

} // namespace game
