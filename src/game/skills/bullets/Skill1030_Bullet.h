#pragma once
// The sweeping slash of skill 1030: shown half a unit above its parent (the squad's facing) and one
// unit ahead of it, it strikes once at once and then lingers as a visual until the bullet lifetime.
// The strike knocks back, by the row's BulletSpeed (that column is the push distance here), every enemy
// within the attack range of the squad that stands within 1 of the squad or inside the sector.
//
// The level slash measures its sector from the squad along the squad's facing; the evolved slash from
// itself along its own heading, with the evolution's range, angle and push, yet it hits with the level
// damage (both hit as a level skill).
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

class SweepingSlash : public SkillBulletBase {
public:
    static constexpr int HitSoundId = 20902;
    // Enemies this close to the squad are struck whatever their direction.
    static constexpr float CloseReach = 1.f;

    void Attack() override;
    // Within CloseReach of the squad, or within half the sector's angle.
    bool DetectionArea(const TargetableObject& target) const;

    // The sector's full angle in degrees.
    float angle = 0.f;

protected:
    explicit SweepingSlash(bool evolved) : m_Evolved(evolved) {}
    void OnShow(const std::any& userData) override;

private:
    bool m_Evolved;
    std::vector<Enemy*> m_Targets;
};

class Skill1030_Bullet : public SweepingSlash {
public:
    Skill1030_Bullet() : SweepingSlash(false) {}
};

class Skill1030_Bullet_Max01 : public SweepingSlash {
public:
    Skill1030_Bullet_Max01() : SweepingSlash(true) {}
};

} // namespace game
