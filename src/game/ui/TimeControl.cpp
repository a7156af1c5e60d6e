/*
 * Counts totilTime down through a repeating call named "Tick", which arrives by name in
 * ReceiveMessage, while the frame update colours the caption by the share of maxTime that is left.
 * OnStart must record maxTime before the first tick, as both warning limits are measured from it.
 */
#include "game/ui/TimeControl.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"
#include "framework/text/Text.h"

namespace game {
namespace {

engine::Color ReadColor(const nlohmann::json& v, const char* key) {
    // Alpha defaults to 1 when only three numbers are given; entries past the fourth are ignored.
    if (!v.is_array() || v.size() < 3)
        throw std::runtime_error(std::string("TimeControl.") + key + " must be [r,g,b(,a)]");
    return engine::Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                         v.size() > 3 ? v[3].get<float>() : 1.f};
}

} // namespace

void TimeControl::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (fields.contains("warningA")) warningA = ReadColor(fields["warningA"], "warningA");
    if (fields.contains("warningB")) warningB = ReadColor(fields["warningB"], "warningB");
    if (fields.contains("totilTime")) {
        auto whole = engine::JsonText::Integer(fields["totilTime"], INT32_MIN, INT32_MAX);
        if (!whole) throw std::runtime_error("TimeControl.totilTime must be a 32-bit whole number");
        totilTime = static_cast<int>(*whole);
    }
}

std::string TimeControl::Format(int hours, int minutes, int seconds) {
    return fw::Text::Format("{0:D2}'{1:D2}'{2:D2}", hours, minutes, seconds);
}

void TimeControl::OnStart() {
    m_Text = GetGameObject().GetComponent<engine::ui::Label>();
    maxTime = totilTime;
    // The first second passes at once: an authored 90 shows 00'01'29 straight away, while maxTime
    // stays 90.
    Tick();
    CallRepeating("Tick", 1.f, 1.f);
}

void TimeControl::Tick() {
    if (totilTime > 0) --totilTime;
    if (totilTime < 0) totilTime = 0;
    // For example, 3725 seconds give hour 1, minute 125 / 60 = 2 and second 5, shown as 01'02'05.
    hour = totilTime / 3600;
    minute = totilTime % 3600 / 60;
    second = totilTime % 60;
    if (m_Text != nullptr) m_Text->text = Format(hour, minute, second);
    if (totilTime == 0) CancelCalls("Tick");
}

bool TimeControl::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    (void)args;
    if (name != "Tick") return false;
    Tick();
    return true;
}

void TimeControl::OnFrameUpdate() {
    if (m_Text == nullptr || totilTime == 0 || maxTime == 0) return;
    // The order matters, as the later test overrides the earlier one. Starting from 90, warningA
    // applies from 44 down and warningB from 26 down. At zero the early return leaves the last
    // colour in place.
    if (static_cast<float>(totilTime) < static_cast<float>(maxTime) * 0.5f) m_Text->color = warningA;
    if (static_cast<float>(totilTime) < static_cast<float>(maxTime) * 0.3f) m_Text->color = warningB;
}

} // namespace game
