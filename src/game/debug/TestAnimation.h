#pragma once
// Skill animation test: F plays "Skill_3", G and H cross-fade to "Skill_3_1" and "Skill_3_2" in 0.2
// seconds.
#include <string>

#include "engine/Behaviour.h"

namespace game {

class TestAnimation : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.2f;

    void OnFrameUpdate() override;
    // The state a key plays (empty for other keys).
    static std::string StateForKey(const std::string& key);
    void PressKey(const std::string& key);

    std::string m_LastState;
};

} // namespace game
