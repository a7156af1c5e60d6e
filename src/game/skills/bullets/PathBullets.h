#pragma once
// The skill bullets whose paths are not straight lines: the boomerang and its widening spiral, the orbs
// that bounce inside the camera's view or wander from enemy to enemy, the returning and the straight
// blade, the sweep that crosses the squad, and the chain lightning with its line.
#include <vector>

#include "engine/math/Math.h"
#include "framework/entity/EntityHandle.h"
#include "game/skills/bullets/SkillBulletBase.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Enemy;

// Hurts every target around it on a timer (the boomerang and the spiral).
class TimedAreaBullet : public SkillBulletBase {
public:
    float m_TempDamageTimer = 0.f;

protected:
    // When the timer has reached the interval it starts again and every target of a sphere query of the
    // attack range takes a hit without hit effect.
    void HitAroundEvery(float interval, bool isMax);

private:
    std::vector<TargetableObject*> m_Targets;
};

// Flies out from the squad toward the first enemy within its range (a random way without one), slows
// past its range by SkillRangeAngle per second per second while turning slightly, and comes back at up
// to its launch speed; it hurts everything around it every SkillDamageRate.
class Skill1027_Bullet : public TimedAreaBullet {
public:
    float moveSpeed = 0.f;
    float initMoveSpeed = 0.f;
    bool isMaxDistance = false;
    engine::Vector3 ramdEuler;

    virtual void Move(float elapse);
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void GetTarget();
};

// Circles the point where it started, around the world's up axis, while flying forward: a widening
// spiral that hurts everything around it every EffectDamageRate until EffectContinuedTime.
class Skill1027_Bullet_Max01 : public TimedAreaBullet {
public:
    float moveSpeed = 0.f;

    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

// An orb that bounces off the inner 80 % of the main camera's view at height 1; it ends when its
// penetration allowance is used up or its controller replaces it.
class Skill1028_Bullet : public SkillBulletBase {
public:
    // Turns the orb off the first view edge it has passed (left or right before bottom or top) and puts
    // it back inside, at height 1.
    static void CheckBoundary(engine::Transform& orb);

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// An orb that heads for an enemy near the squad (or a random point near it), lingers EffectDamageRate
// within 2 of it, and chooses again.
class Skill1028_Bullet_Max : public SkillBulletBase {
public:
    static constexpr float ArriveDistance = 2.f;

    fw::EntityHandle<TargetableObject> tar;
    engine::Vector3 fwd;
    float waitTime = 0.f;
    bool isAttack = false;

    void GetTarget();

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Leaves the squad near the camera's heading, slows by 20 per second per second past its range, and
// comes back along a heading turned by up to SkillRangeAngle.
class Skill1029_Bullet : public SkillBulletBase {
public:
    static constexpr float Deceleration = 20.f;

    float moveSpeed = 0.f;
    float initMoveSpeed = 0.f;
    float downDir = 0.f;
    float initDownDir = 0.f;
    float add = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Flies straight from the squad along the fire point's heading turned by SkillNum, and hides past the
// evolution row's EffectDamageAngle (its range).
class Skill1029_Bullet_Max : public SkillBulletBase {
public:
    float moveSpeed = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Crosses the squad in 0.25 s, from BulletMaxRange ahead to BulletMaxRange behind along the volley's yaw
// turned by 70 to 90 degrees per index, in physics steps; it hurts all it crosses and lingers to its
// life's end.
class Skill4001_Bullet : public SkillBulletBase {
public:
    static constexpr float CrossSeconds = 0.25f;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Strikes its target and, from there, up to the first PenetrateCount further enemies, each the first of
// an enemy search around the last link's end; the line joins the fire point and every link.
class Skill1036_Bullet : public SkillBulletBase {
public:
    static constexpr int EffectId = 503711;
    static constexpr float EffectSeconds = 0.5f;

    engine::LineRenderer* line = nullptr;
    int attackNum = 0;

    void Attack() override;
    virtual void Damage(TargetableObject* target);

protected:
    // The name its asset errors give.
    virtual const char* ClassName() const { return "Skill1036_Bullet"; }
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

// The chain drawn by the level show (its range and PenetrateCount), its hits evolved; then the evolved
// range, look and spread.
class Skill1036_Bullet_Max : public Skill1036_Bullet {
public:
    void Damage(TargetableObject* target) override;

protected:
    const char* ClassName() const override { return "Skill1036_Bullet_Max"; }
    void OnShow(const std::any& userData) override;
};

// Every class, by name.
#define GAME_PATH_BULLETS(X)                                                                                 \
    X(Skill1027_Bullet)                                                                                      \
    X(Skill1027_Bullet_Max01)                                                                                \
    X(Skill1028_Bullet)                                                                                      \
    X(Skill1028_Bullet_Max)                                                                                  \
    X(Skill1029_Bullet)                                                                                      \
    X(Skill1029_Bullet_Max)                                                                                  \
    X(Skill4001_Bullet)                                                                                      \
    X(Skill1036_Bullet)                                                                                      \
    X(Skill1036_Bullet_Max)

} // namespace game
