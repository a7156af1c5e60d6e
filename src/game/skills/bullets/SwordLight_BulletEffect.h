#pragma once
// The sword-light field of skill 1022: laid once where the squad stands (it does not follow), it cuts
// every enemy within its range every damage interval, with the skill's continued damage and without hit
// effects, until its duration has passed (the duration buff does not lengthen it). The evolved field
// ticks by the evolution's interval, hits as an evolution and lasts the evolution's duration.
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

class SwordLight_BulletEffect : public SkillBulletBase {
public:
    static constexpr int ShowSoundId = 70222;

    // Seconds since the last cut; restarts at every show.
    float attackTime = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    // Seconds between two cuts, and the field's whole life.
    virtual float TickInterval() const;
    virtual float Lasting() const;
    virtual bool Evolved() const { return false; }

private:
    std::vector<Enemy*> m_Targets;
};

class SwordLightMax_BulletEffect : public SwordLight_BulletEffect {
protected:
    void OnShow(const std::any& userData) override;
    float TickInterval() const override;
    float Lasting() const override;
    bool Evolved() const override { return true; }
};

} // namespace game
