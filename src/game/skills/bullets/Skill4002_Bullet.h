#pragma once
// The aura of skill 4002: it travels with the squad, keeps its size in step with the skill-size buff,
// and every damage interval (strictly more must pass) hurts every enemy within its range, quietly: no
// hit effect, no damage number, no hit sound. It has no lifetime; its controller hides it.
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

class Skill4002_Bullet : public SkillBulletBase {
public:
    // Range and size from the level row, and the aura's place a little above the ground.
    virtual void Init();
    void Attack() override;
    // Hurts every enemy of a sphere of the attack range around the centre, with the flags given and
    // without hit effects.
    virtual void Damage(const engine::Transform& center, bool isMax, bool isLoop, bool isText,
                        bool isPlaySound);

    // Seconds since the last hit.
    float shootIntervel_timer = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    std::vector<Enemy*> m_Targets;
};

} // namespace game
