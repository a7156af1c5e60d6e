#pragma once
// The discs of skill 1026: they fly across the ground and bounce off the inner 80 % of the main
// camera's view at height 1, hurting the enemies they pass through until their penetration allowance is
// used up. At every bounce a disc doubles its base speed, which then falls by 10 a second back to the
// base. The evolved disc also sheds a ring of small shots at a fixed interval. Their controller keeps
// them for as long as the skill is owned.
#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Skill1026_Bullet : public SkillBulletBase {
public:
    static constexpr float GrowSeconds = 0.5f;
    static constexpr float HideSeconds = 0.6f;
    static constexpr float SpeedFall = 10.f;

    // Grows in from zero to the scale the range set.
    void Show();
    // Shrinks out and hides after 0.6 s.
    void Hide();
    // The speed falls by 10 a second, held between the base and the base times moveSpeedUp.
    void ResetMoveSpeed();
    // Turns the disc off the first view edge it has passed (left or right before bottom or top), speeds
    // it up, and puts it back inside at height 1.
    void CheckBoundary(engine::Transform& pos);

    float initMoveSpeed = 0.f;
    float moveSpeed = 0.f;
    float moveSpeedUp = 2.f;
    engine::Vector3 initScale;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
    virtual bool HitIsMax() const { return false; }
    // The disc's frame: the boundary, then the move.
    void Fly(float elapse);
};

class Skill1026_BulletMax final : public Skill1026_Bullet {
public:
    void Attack() override;

    float attackTime = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    bool HitIsMax() const override { return true; }
};

// A small shot of the ring: it leaves the disc at SkillNum degrees from the disc's heading and hides
// after the evolution's EffectDamageAngle.
class Skill1026_BulleMini final : public SkillBulletBase {
protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

#define GAME_DISC_BULLETS(X)                                                                                 \
    X(Skill1026_Bullet)                                                                                      \
    X(Skill1026_BulletMax)                                                                                   \
    X(Skill1026_BulleMini)

} // namespace game
