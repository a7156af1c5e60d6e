#pragma once
// A canvas toggle: an on/off value that tells its listeners when it changes.
#include "engine/Behaviour.h"
#include "engine/HandlerList.h"

namespace engine::ui {

class Toggle : public Behaviour {
public:
    Toggle() = default;
    // A copy keeps the value but no listeners.
    Toggle(const Toggle& other) : Behaviour(other), m_IsOn(other.m_IsOn) {}

    bool IsOn() const { return m_IsOn; }
    // A change calls every listener with the new value; setting the value it has calls none.
    void SetIsOn(bool on);

    HandlerList<bool> onValueChanged;

    // Authored: isOn.
    void Load(const nlohmann::json& fields) override;

private:
    bool m_IsOn = false;
};

} // namespace engine::ui
