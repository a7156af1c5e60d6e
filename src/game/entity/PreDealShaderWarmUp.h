#pragma once
// Moves the cost of making the instanced enemy shader's GPU program to the scene's start: the enemy
// model on its object plays "ZB001_Idle_1" in view through an AnimController for 0.3 s and is then
// moved out of view (local z -150). Sits beside the enemies' animation controller, which it drives.
//
// Authored fields: "m_AnimaInstancing" (a path below its object to the instanced animation; none: the
// model is only moved away).
#include <string>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InstancedAnimation;
}

namespace game {

class PreDealShaderWarmUp : public engine::Behaviour {
public:
    static constexpr const char* WarmUpClip = "ZB001_Idle_1";
    static constexpr float InViewSeconds = 0.3f;
    static constexpr float OutOfViewZ = -150.f;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;

    engine::Ref<engine::InstancedAnimation> m_AnimaInstancing;

private:
    engine::Routine WarmUp();

    std::string m_InstancingPath;
};

} // namespace game
