/*
 * Turns a button label into a language change and a delayed restart. PressButton looks up the
 * label, ChangeLanguage applies and stores the choice, and OnFrameUpdate restarts on a later call.
 */
#include "game/debug/ChangeLanguageDebuggerWindow.h"

#include "engine/core/EnumTraits.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/ShutdownType.h"
#include "game/core/GameEntry.h"

namespace game {

const std::vector<std::pair<std::string, fw::Language>>& ChangeLanguageDebuggerWindow::Buttons() {
    static const std::vector<std::pair<std::string, fw::Language>> buttons = {
        {"Chinese Simplified", fw::Language::ChineseSimplified},
        {"Chinese Traditional", fw::Language::ChineseTraditional},
        {"English", fw::Language::English},
    };
    return buttons;
}

bool ChangeLanguageDebuggerWindow::PressButton(const std::string& label) {
    // The match is exact and case-sensitive, so "english" finds nothing and returns false.
    for (const auto& [text, language] : Buttons()) {
        if (text == label) {
            ChangeLanguage(language);
            return true;
        }
    }
    return false;
}

void ChangeLanguageDebuggerWindow::ChangeLanguage(fw::Language language) {
    if (fw::LocalizationComponent* localization = GameEntry::Localization())
        localization->SetLanguage(language);
    if (fw::SettingComponent* setting = GameEntry::Setting()) {
        // The enum's name is stored, so renaming an enumerator changes what is written.
        setting->SetString(LanguageSettingKey, engine::EnumName(language));
        if (!setting->Save()) fw::Log::Error("The language setting could not be saved.");
    }
    // Set even when a component is absent or the save failed.
    m_NeedRestart = true;
}

void ChangeLanguageDebuggerWindow::OnFrameUpdate() {
    if (!m_NeedRestart) return;
    // Cleared before the shutdown call so that later updates do not ask again.
    m_NeedRestart = false;
    GameEntry::Shutdown(fw::ShutdownType::Restart);
}

} // namespace game
