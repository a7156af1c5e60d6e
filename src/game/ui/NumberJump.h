#pragma once
// A number counting up on a text: starts at a tenth of maxNum and climbs by a tenth every `speed`
// seconds until it shows maxNum. Below 10 the step is 0 and the count stays where it started.
// Authored fields: maxNum, speed (seconds per step, 0.05 by default).
#include "engine/Behaviour.h"

namespace engine::ui {
class Label;
}

namespace game {

class NumberJump : public engine::Behaviour {
public:
    int maxNum = 0;
    int currNum = 0;
    float speed = 0.05f;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnStart() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    // Shows the count, then raises it by a tenth of maxNum (not beyond it).
    void Step();

private:
    engine::ui::Label* m_Text = nullptr;
};

} // namespace game
