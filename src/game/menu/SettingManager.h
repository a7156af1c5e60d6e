#pragma once
// The player's settings: language, music and sound, frame rate, quality and the daily advertisement-ticket
// refresh. The launch applies the stored language at start; the rest of the settings join with the
// settings page.
#include <string>

#include "framework/localization/Language.h"
#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/core/Constant.h"

namespace game {

class SettingManager : public SingletonBase<SettingManager> {
public:
    static constexpr const char* LanguageKey = "Setting.Language";
    static constexpr const char* QualityLevelKey = "Setting.QualityLevel";
    static constexpr const char* SoundMutedKey = Constant::Setting::SoundMuted;
    static constexpr const char* FrameRateModeKey = Constant::Setting::FrameRateMode;
    static constexpr const char* DefaultUseAdsTicketTipKey = Constant::Setting::DefaultUseAdsTicketTip;
    static constexpr const char* AdsTicketRefreshKey = "AdsTicketRefresh";
    static constexpr int MenuFrameRate = 60;
    static constexpr int BattleFrameRate = 30;
    static constexpr int HighShaderLod = 301;
    static constexpr int LowShaderLod = 201;

    // Applies the stored settings at launch: the language, then the daily reset time of the ticket
    // default ("AdsTicketRefresh"; written as now when absent, so the first check resets it at once).
    void Init();
    // Once a second while the menu is up: after the daily refresh moment has passed, the default use of
    // an advertisement ticket is switched off again and the next refresh moment is stored (neither write
    // saves; they reach the disk with the next save). Nothing before Init, before AllowUpdate or while
    // "AdsTicketRefresh" is absent.
    void Update();
    // Lets Update run (the start-up preparation calls it once the managers exist).
    void AllowUpdate() { m_AllowUpdate = true; }
    bool IsUpdateAllowed() const { return m_AllowUpdate; }
    // The next daily reset of the ticket default.
    fw::DateTime GetRefreshTime() const { return m_RefreshTime; }

    // "Setting.FrameRateMode", 1 when unset (1: 30 frames per second outside the menu, 60 in it; 2: 60).
    int GetFrameRateMode() const;
    // In frame-rate mode 1 the menu runs at 60 and battles at 30.
    void MenuUseHeightRate_60();
    void BattleUseSetRate();
    // At quality level 1 the menu draws with the shader detail of the high level (301) and battles with
    // that of the low level (201).
    void MenuUseHeightQuality();
    void BattleUseSetQuality();

    // Sound is on unless "Setting.SoundMuted" is stored true.
    bool IsSoundActive() const;
    // Silences or restores the game sounds ("Sound", "EnvSound", "ZombieSound"; the UI sounds stay) for
    // a while, without touching the player's choice: with sound muted by the player nothing changes.
    void SetGameSoundActive(bool active);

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
    void InitRefreshTime();

    bool m_Initialised = false;
    bool m_AllowUpdate = false;
    fw::DateTime m_RefreshTime;
};

} // namespace game
