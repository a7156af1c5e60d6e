/*
 * Stores the on/off value and reports changes; loading writes it silently.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine::ui {

using namespace engine::content;

void Toggle::SetIsOn(bool on) {
    if (m_IsOn == on) return;
    // Stored before the call, so listeners reading IsOn() see the new value.
    m_IsOn = on;
    onValueChanged.Invoke("Toggle.onValueChanged", on);
}

void Toggle::Load(const nlohmann::json& f) {
    ReadIf(f, "isOn", m_IsOn, ReadBool);
}

} // namespace engine::ui
