#pragma once
// Toggle look test: switching on plays "Btn_Share", off plays "None"; the selection box moves with
// "SelectOn" and the animator flag "isOn" follows.
#include <string>

#include "engine/Behaviour.h"

namespace game {

class MUIToggleTest : public engine::Behaviour {
public:
    void SetOn(bool on);

    bool m_IsOn = false;
    std::string m_PlayedState;
};

} // namespace game
