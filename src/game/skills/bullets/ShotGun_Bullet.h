#pragma once
// The shotgun blast of skill 1024: it takes its fire point's pose with a random spread, turns SkillNum
// degrees off it, strikes once at once and then lingers as a visual until the bullet lifetime. The
// strike knocks back, by the row's BulletSpeed (the push distance here), every target in a box as wide
// and high as the attack range that starts at the blast and reaches the level row's BulletMaxRange ahead.
// The evolved blast takes the evolution's range, spread and push, hits as an evolution, and keeps the
// level row's reach.
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

class ShotGunBlast : public SkillBulletBase {
public:
    void Attack() override;

protected:
    explicit ShotGunBlast(bool evolved) : m_Evolved(evolved) {}
    void OnShow(const std::any& userData) override;

private:
    bool m_Evolved;
    std::vector<Enemy*> m_Targets;
};

class ShotGun_Bullet : public ShotGunBlast {
public:
    ShotGun_Bullet() : ShotGunBlast(false) {}
};

class ShotGun_Max01Bullet : public ShotGunBlast {
public:
    ShotGun_Max01Bullet() : ShotGunBlast(true) {}
};

} // namespace game
