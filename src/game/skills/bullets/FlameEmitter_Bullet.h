#pragma once
// The flame emitter of skill 1010: a cone of fire that stands on its fire point for its duration and
// burns, every damage interval, the enemies within its range that lie inside its cone. While the battle
// is finished or cooldowns are paused it is frozen: it neither follows, burns nor ages.
//
// The evolutions burn every evolution interval, with the evolution's duration and cone, and centre their
// search on the squad while still measuring the cone from the emitter, so an enemy beside the squad but
// beyond the emitter's own reach can burn. Max03 emitters are fanned: each points SkillNum degrees off
// its fire point's heading.
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

class FlameEmitter_Bullet : public SkillBulletBase {
public:
    static constexpr int ShowSoundId = 70101;

    // Takes the fire point's position and rotation.
    virtual void Follow();
    // Burns the enemies in the cone once the damage interval has passed.
    void Attack() override;
    // Whether the target lies within half the cone's angle of the emitter's forward axis.
    bool DetectionArea(const TargetableObject& target) const;

    // Seconds since the last burn; restarts when hidden.
    float m_TempDamageTimer = 0.f;
    // The cone's full angle in degrees.
    float attAngle = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // Burns the enemies of a sphere of the attack range around the centre that pass the cone test.
    void Burn(const engine::Transform& center, bool isMax);

private:
    std::vector<Enemy*> m_Targets;
};

class FlameEmitter_BulletMax01 : public FlameEmitter_Bullet {
public:
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
};

class FlameEmitter_BulletMax02 : public FlameEmitter_BulletMax01 {};

class FlameEmitter_BulletMax03 : public FlameEmitter_BulletMax01 {
public:
    // The fire point's position, its heading turned SkillNum degrees.
    void Follow() override;
};

} // namespace game
