/*
 * Counts a label up in equal steps. OnEnable sets the first value, OnStart shows it and asks for
 * repeated calls, and these come in by name through ReceiveMessage and run Step.
 */
#include "game/ui/NumberJump.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"
#include "framework/text/Text.h"

namespace game {
namespace {

// Rounds down: 25 gives 25 - 22.5 = 2.5, so 2.
int TenthOf(int value) {
    return static_cast<int>(std::floor(static_cast<double>(value) - 0.9 * static_cast<double>(value)));
}

} // namespace

// A field that is absent keeps its default; one of the wrong type throws.
void NumberJump::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (fields.contains("maxNum")) {
        auto whole = engine::JsonText::Integer(fields["maxNum"], INT32_MIN, INT32_MAX);
        if (!whole) throw std::runtime_error("NumberJump.maxNum must be a 32-bit whole number");
        maxNum = static_cast<int>(*whole);
    }
    if (fields.contains("speed")) {
        if (!fields["speed"].is_number()) throw std::runtime_error("NumberJump.speed must be a number");
        speed = fields["speed"].get<float>();
    }
}

void NumberJump::OnEnable() {
    currNum = TenthOf(maxNum);
}

void NumberJump::OnStart() {
    m_Text = GetGameObject().GetComponent<engine::ui::Label>();
    Step();
    // A speed of 0 or less leaves the label at the first value. The name must match the one
    // ReceiveMessage tests.
    if (speed > 0) CallRepeating("Step", speed, speed);
}

// The text is set before the raise, so the first value is seen too. With maxNum 25 the label shows
// 2, 4 and so on to 24, then 25, as min cuts 26 down.
void NumberJump::Step() {
    if (m_Text != nullptr) m_Text->text = fw::Text::Format("{0}", currNum);
    if (currNum < maxNum) currNum = std::min(maxNum, currNum + TenthOf(maxNum));
}

bool NumberJump::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    (void)args;
    if (name != "Step") return false;
    Step();
    return true;
}

} // namespace game
