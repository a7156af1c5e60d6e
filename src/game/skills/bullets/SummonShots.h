#pragma once
// The shots of skills 1000, 1003 and 1021. The summons of 1003 and 1021 fire small shots: a shot turns to
// the strongest enemy within its range of the summon (a random heading without one), flies 15 and ends
// at the first enemy it touches. Their evolutions pass through a number of enemies, draw a beam from the
// summon that hurts what stays in it at each tick, strike an enemy at once, or pulse on the ground. The
// third evolution of 1000 fires a beam shot that starts 2 ahead of and 1 above the squad's facing and
// passes through enemies up to its allowance.
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Enemy;

// What the shots share: the standard hit of their row.
class SummonShotBullet : public SkillBulletBase {
protected:
    explicit SummonShotBullet(bool isMax) : m_IsMax(isMax) {}
    void Hit(TargetableObject* target, bool isLoop = false);
    bool IsMax() const { return m_IsMax; }

private:
    bool m_IsMax;
};

// The summon shot: flies at its row's BulletSpeed for 15 and hides at its first enemy.
class Skill1003_Bullet : public SummonShotBullet {
public:
    static constexpr float Flight = 15.f;
    Skill1003_Bullet() : SummonShotBullet(false) {}
    virtual void Init();

protected:
    explicit Skill1003_Bullet(bool isMax) : SummonShotBullet(isMax) {}
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Takes the summon's pose turned by a random whole yaw, then faces the first enemy found in range.
    void Aim(bool isMax, bool byDistance);
    virtual void OnEnemyContact(Enemy& enemy);
};
class Skill1003_Bullet_Max01 : public Skill1003_Bullet {
public:
    Skill1003_Bullet_Max01() : Skill1003_Bullet(true) {}
};
// Faces the nearest enemy and passes through its evolution's allowance.
class Skill1003_Bullet_Max03 final : public Skill1003_Bullet_Max01 {
public:
    void Init() override;

protected:
    void OnEnemyContact(Enemy& enemy) override;
};
class Skill1021_Bullet : public Skill1003_Bullet {};
class Skill1021_Bullet_Max01 final : public Skill1003_Bullet_Max01 {};

// The beam: flies from the summon at the evolution's BulletSpeed, its line drawn from the summon's
// current position to the beam; every evolution EffectDamageRate it hurts each enemy that stays in it in
// the physics steps of that frame, and nothing between ticks.
class Skill1003_Bullet_Max02 final : public SummonShotBullet {
public:
    static constexpr int ShowSoundId = 70303;
    static constexpr int EffectId = 502682;
    Skill1003_Bullet_Max02() : SummonShotBullet(true) {}
    virtual void PlaySound();

    engine::LineRenderer* line = nullptr;
    float attackTime = 0.f;
    bool isTrigget = false;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerStay(engine::Collider& other) override;
};

// The strike on the summon's target: one hit at once, hidden a second later.
class Skill1021_Bullet_Max02 final : public SummonShotBullet {
public:
    static constexpr int ShowSoundId = 70211;
    Skill1021_Bullet_Max02() : SummonShotBullet(true) {}
    virtual void PlaySound();

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

// The pulsing area: a pulse every EffectContinuedTime / first EffectDamageCount seconds while it lasts.
class Skill1021_Bullet_Max03 final : public SummonShotBullet {
public:
    static constexpr int ShowSoundId = 70212;
    static constexpr int PulseSoundId = 70213;
    Skill1021_Bullet_Max03() : SummonShotBullet(true) {}
    void Attack() override;

    float continuedTime = 0.f;
    float lifeTime = 0.f;
    float attackRate = 0.f;
    float attackTime = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    std::vector<Enemy*> m_Targets;
};

// The beam shot of skill 1000's third evolution.
class Skill1000_Bullet_Max final : public SummonShotBullet {
public:
    static constexpr int EffectId = 500171;
    Skill1000_Bullet_Max() : SummonShotBullet(true) {}

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

#define GAME_SUMMON_SHOTS(X)                                                                                 \
    X(Skill1000_Bullet_Max)                                                                                  \
    X(Skill1003_Bullet)                                                                                      \
    X(Skill1003_Bullet_Max01)                                                                                \
    X(Skill1003_Bullet_Max02)                                                                                \
    X(Skill1003_Bullet_Max03)                                                                                \
    X(Skill1021_Bullet)                                                                                      \
    X(Skill1021_Bullet_Max01)                                                                                \
    X(Skill1021_Bullet_Max02)                                                                                \
    X(Skill1021_Bullet_Max03)

} // namespace game
