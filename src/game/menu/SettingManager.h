#pragma once
// The player's settings: language, music and sound, frame rate, quality and the daily advertisement-ticket
// refresh. The launch applies the stored language at start; the rest of the settings join with the
// settings page.
#include <string>

#include "framework/localization/Language.h"
#include "game/entry/SingletonBase.h"

namespace game {

class SettingManager : public SingletonBase<SettingManager> {
public:
    static constexpr const char* LanguageKey = "Setting.Language";
    static constexpr const char* QualityLevelKey = "Setting.QualityLevel";

    // Applies the stored settings at launch (the language first).
    void Init();
    // The once-a-second tick; does nothing before Init.
    void Update() {}

    // Outside the editor's resource mode: the language stored under "Setting.Language" or, without it,
    // the device's language, handed to SetLanguage and logged. In the editor's resource mode nothing.
    void InitLanguageSettings();
    // Keeps simplified and traditional Chinese, English and Korean and turns every other language into
    // traditional Chinese; stores its name, sets the localization language and saves the settings.
    void SetLanguage(fw::Language language);
    // The editor language in the editor's resource mode; else the stored language, or Unspecified.
    fw::Language GetLanguage() const;
    // The application's version text.
    std::string GetGameVersion() const;
    // "Setting.QualityLevel", 2 (high) when unset.
    int GetQualityLevel() const;

    bool IsInitialised() const { return m_Initialised; }

private:
    bool m_Initialised = false;
};

} // namespace game
