#pragma once
// The evolution of skill 1019 that recharges with experience: every experience gain within a frame
// grants its cooldown cdDown seconds once (EffectCD x EffectContinuedDamageContinuedTime, set by the
// newest controller), and at the end of its cooldown it pulses without any firing decision.
#include "game/skills/controllers/RoleSkillControllerBuff.h"

namespace game {

class RoleSkillController_1019Max03 final : public RoleSkillController_1019Level {
public:
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    using RoleSkillController_1019Level::InitData;
    using RoleSkillControllerBase::CDDown;
    // Sets (does not add) the time granted to cdDown; each request is counted on the running battle's
    // skill manager.
    static void CDDown();
    // Nothing while cooldowns are paused; else the step plus the granted time, and at the end a pulse.
    void UpdateCD() override;
    void ApplyUpdate(engine::Transform& player) override;

    // Seconds granted per experience gain, and granted but not yet applied (class-wide).
    static float cdDown;
    static float timeDown;
};

} // namespace game
