#pragma once
// The summons of skills 1003 and 1021: kept on the field while the skill is owned, they fire the summon
// shots on timers of their own. A 1003 summon wanders on random points 4 above the squad (gliding when
// near, closing in at 5 a second further out, jumping when more than 10 away); a 1021 summon hangs 3 up
// on a follow point that its controller turns about the squad. Neither moves nor shoots while the
// battle is finished or the cooldowns are paused, and neither expires: their controller hides them. A
// summon shown again from the pool keeps the timers and the wander point of its last use.
#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Skill1003_Sum : public SkillBulletBase {
public:
    static constexpr int FireSound = 70302;
    static constexpr float WanderHeight = 4.f;
    static constexpr float NearDistance = 6.f;
    static constexpr float FarDistance = 10.f;
    static constexpr float CloseInSpeed = 5.f;

    virtual void Init();
    virtual void Fire();
    virtual void RandMove();
    void Attack() override;

    float randTime = 0.f;
    float shootIntervel_timer = 0.f;
    float moveTime = 0.f;
    float nowMoveTime = 0.f;
    engine::Vector3 randPos;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    // One shot of the class, from this summon, with effect index 1.
    void Shoot(const char* bullet, bool withEvolution);
    // The timed shot: the timer passes `interval` + the random part, then Fire.
    void TimedFire(float interval);
};
class Skill1003_Sum_Max01 : public Skill1003_Sum {
public:
    void Init() override;
    void Fire() override;
    void Attack() override;
};
// Fires its beam every evolution EffectCD, without a random part or a sound.
class Skill1003_Sum_Max02 final : public Skill1003_Sum_Max01 {
public:
    void Fire() override;
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
};
// Fires bursts of BulletCount shots EffectDamageRate apart, one burst every EffectCD.
class Skill1003_Sum_Max03 final : public Skill1003_Sum_Max01 {
public:
    void Init() override;
    void Fire() override;
    void Attack() override;

    float CDtime = 0.f;
    float nowTime = 0.f;
    int buttonNum = 0;
    int nowNum = 0;
    bool isAttack = false;
};

class Skill1021_Sum : public SkillBulletBase {
public:
    static constexpr int ShotSound = 70211;
    static constexpr float HangHeight = 3.f;

    virtual void Init();
    virtual void Fire();
    // Starts the shot sound unless one of the skill's summons already did within its wait time.
    virtual void PlaySound(int soundID, float waitTime);
    void Attack() override;
    // Lets the next shot sound start.
    static void SetPlaySound();
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    // Shared by every summon of the skill: a shot sound is playing.
    static bool isPlaySound;
    float randTime = 0.f;
    float shootIntervel_timer = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    // A summon hidden while it holds the sound gate lets it go: its delayed release goes with the hide.
    void OnHide(bool isShutdown, const std::any& userData) override;
    void TimedFire(float interval);
    void Shoot(const char* bullet, bool withEvolution);

private:
    bool m_HoldsSound = false;
};
class Skill1021_Sum_Max01 : public Skill1021_Sum {
public:
    void Init() override;
    void Fire() override;
    void Attack() override;
};
// Strikes the strongest enemy within the evolution's BulletSpeed of its follow point; nothing without one.
class Skill1021_Sum_Max02 final : public Skill1021_Sum_Max01 {
public:
    void Fire() override;
};
class Skill1021_Sum_Max03 final : public Skill1021_Sum_Max01 {};

#define GAME_SUMMON_DRONES(X)                                                                                \
    X(Skill1003_Sum)                                                                                         \
    X(Skill1003_Sum_Max01)                                                                                   \
    X(Skill1003_Sum_Max02)                                                                                   \
    X(Skill1003_Sum_Max03)                                                                                   \
    X(Skill1021_Sum)                                                                                         \
    X(Skill1021_Sum_Max01)                                                                                   \
    X(Skill1021_Sum_Max02)                                                                                   \
    X(Skill1021_Sum_Max03)

} // namespace game
