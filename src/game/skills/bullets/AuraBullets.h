#pragma once
// The auras of skills 1011 and 1023: they travel with the squad and hurt every enemy inside at a fixed
// rate, quietly (no numbers, no hit sound or effect). One evolution of 1011 stuns with every few pulses.
// The 1023 aura also slams: at every interval it lifts some normal and special enemies inside 6 up, drops
// them in 0.15 s and hurts everything around each landing. The auras never expire; their controller
// hides them. An enemy still in the air when its aura hides is put down at once at height 0, its agent
// on, without landing damage.
#include <vector>

#include "engine/Routine.h"
#include "framework/entity/EntityHandle.h"
#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

class Skill1011_Bullet : public SkillBulletBase {
public:
    virtual void Init();
    // Every targetable object within the attack range of `use` on the monster layers takes a hit with
    // these flags, without a hit effect.
    virtual void Damage(const engine::Transform& use, bool isMax, bool isLoop, bool isText, bool isPlaySound);
    void Attack() override;

    float shootIntervel_timer = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    // The pulse: the timer passes `interval`, then Damage around the aura.
    void Pulse(float interval, bool isMax, bool isLoop);

private:
    std::vector<Enemy*> m_Targets;
};
class Skill1011_Bullet_Max01 : public Skill1011_Bullet {
public:
    void Init() override;
    void Attack() override;
};
// Every EffectCountLimit-th pulse stuns for the evolution's EffectContinuedTime.
class Skill1011_Bullet_Max02 final : public Skill1011_Bullet_Max01 {
public:
    void Init() override;
    void Attack() override;

    int attackNum = 0;

private:
    std::vector<Enemy*> m_Hit;
};

class Skill1023_Bullet : public Skill1011_Bullet {
public:
    static constexpr float LiftHeight = 6.f;
    static constexpr float LiftSpeed = 6.f;
    static constexpr float FallSeconds = 0.15f;

    void Init() override;
    void Attack() override;
    virtual void DownAttack();
    virtual void SetEnemyFloat(const std::vector<Enemy*>& enemies);
    // The slam of one enemy, run as a routine of the aura.
    engine::Routine EnemyFloatIE(fw::EntityHandle<Enemy> enemy, bool isMax);

    float continueTime = 0.f;
    float t = 0.f;

protected:
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // How many of `found` enemies to lift, from the row's BulletCount.
    int LiftCount(const std::vector<int>& counts, int found) const;
    virtual bool SlamIsMax() const { return false; }

private:
    std::vector<fw::EntityHandle<Enemy>> m_Lifted;
    std::vector<Enemy*> m_Found;
};
class Skill1023_Bullet_Max01 final : public Skill1023_Bullet {
public:
    void Init() override;
    void Attack() override;
    void SetEnemyFloat(const std::vector<Enemy*>& enemies) override;

protected:
    bool SlamIsMax() const override { return true; }
};

// Rides on a lifted enemy and hides after 1.2 s.
class Skill1023_Float final : public SkillBulletBase {
public:
    static constexpr float Seconds = 1.2f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};
// The look of a landing; hides after 2.5 s.
class Skill1023_Float_Boom final : public SkillBulletBase {
public:
    static constexpr float Seconds = 2.5f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override { (void)elapse, (void)realElapse; }
};

#define GAME_AURA_BULLETS(X)                                                                                 \
    X(Skill1011_Bullet)                                                                                      \
    X(Skill1011_Bullet_Max01)                                                                                \
    X(Skill1011_Bullet_Max02)                                                                                \
    X(Skill1023_Bullet)                                                                                      \
    X(Skill1023_Bullet_Max01)                                                                                \
    X(Skill1023_Float)                                                                                       \
    X(Skill1023_Float_Boom)

} // namespace game
