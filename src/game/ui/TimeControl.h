#pragma once
// A countdown caption on a text: shows the remaining time as "HH'MM'SS", counting down once a second,
// and takes colour warningA below half of the starting time and warningB below 30 %.
// Authored fields: warningA, warningB (colours), totilTime (seconds).
#include <string>

#include "engine/Behaviour.h"
#include "engine/math/Math.h"

namespace engine::ui {
class Label;
}

namespace game {

class TimeControl : public engine::Behaviour {
public:
    engine::Color warningA{1, 1, 0, 1};
    engine::Color warningB{1, 0, 0, 1};
    int totilTime = 0;
    int maxTime = 0;
    int hour = 0, minute = 0, second = 0;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    // One second passes (never below zero), and the caption shows what remains.
    void Tick();
    static std::string Format(int hours, int minutes, int seconds);

private:
    engine::ui::Label* m_Text = nullptr;
};

} // namespace game
