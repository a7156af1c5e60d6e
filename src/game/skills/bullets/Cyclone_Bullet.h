#pragma once
// The whirlwind of skill 1013: it runs straight ahead from its fire point and, every damage interval,
// knocks back every enemy within its range by the level row's SkillRangeAngle (that column is the push
// distance here). It ends by the bullet lifetime.
//
// Its damage timer is kept when a pooled whirlwind is shown again, so the first knock-back of a reused
// whirlwind may come early. The evolutions push every evolution interval by the evolution's
// EffectDamageAngle and run at the evolution's speed.
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

class Cyclone_Bullet : public SkillBulletBase {
public:
    static constexpr int ShowSoundId = 70131;

    // Runs along the forward axis for the frame step.
    virtual void Move(float elapse);
    void Attack() override;

    // Seconds since the last knock-back; kept across shows.
    float m_TempDamageTimer = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    void RunAhead(float distance);
    // Knocks back every enemy of a sphere of the attack range around the whirlwind.
    void Push(float distance, bool isMax);

private:
    std::vector<Enemy*> m_Targets;
};

class CycloneMax01_Bullet : public Cyclone_Bullet {
public:
    void Move(float elapse) override;
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
};

class CycloneMax02_Bullet : public CycloneMax01_Bullet {};
class CycloneMax03_Bullet : public CycloneMax01_Bullet {};

} // namespace game
