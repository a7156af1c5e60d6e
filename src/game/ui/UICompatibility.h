#pragma once
// Tells the touch joystick whether touches over UI elements also reach it (bound to a UI event in the
// scene). The joystick reads TouchesOverUIReachJoystick; it has no switch of its own yet.
#include "engine/Behaviour.h"

namespace game {

class UICompatibility : public engine::Behaviour {
public:
    void SetCompatibility(bool enable) { s_Enabled = enable; }
    static bool TouchesOverUIReachJoystick() { return s_Enabled; }

private:
    static inline bool s_Enabled = false;
};

} // namespace game
