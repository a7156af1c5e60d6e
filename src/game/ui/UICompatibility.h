#pragma once
// Tells the touch joystick whether touches over UI elements also reach it (bound to a UI event in the
// scene). No code reads TouchesOverUIReachJoystick: the joystick takes its stick from the input script
// and the desktop window's direction keys, never from touches, so no touch lies over a UI element.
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
