#pragma once
// A debugger window for switching the game's language: three buttons, each of which sets the
// framework's language, stores its name under "Setting.Language", saves the settings and asks for a
// restart, which the next update carries out. Nothing registers it with the debugger; a scene may
// place it.
// The desktop window draws the scroll view ("<b>Change Language</b>", a boxed row of three buttons 30
// units high); here the buttons are pressed by their label.
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/localization/Language.h"

namespace game {

class ChangeLanguageDebuggerWindow : public engine::Behaviour {
public:
    static constexpr const char* Title = "<b>Change Language</b>";
    static constexpr float ButtonHeight = 30.f;
    static constexpr const char* LanguageSettingKey = "Setting.Language";

    // The buttons, in drawing order.
    static const std::vector<std::pair<std::string, fw::Language>>& Buttons();

    // Presses the button of that label; false for a label that is not a button.
    bool PressButton(const std::string& label);
    void ChangeLanguage(fw::Language language);

    // Carries out the restart asked for by a button, once.
    void OnFrameUpdate() override;

    engine::Vector2 m_ScrollPosition;
    bool m_NeedRestart = false;
};

} // namespace game
