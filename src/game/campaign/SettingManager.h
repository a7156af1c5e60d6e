#pragma once
// The player's device settings: the interface language and its resource variant, music and sound,
// the frame rate, the graphics quality (with a default from the device's memory, chosen once), the
// screen resolution, the battle speed and the daily reset of the advertisement-ticket default. They
// live in the settings store under fixed keys and are applied to the localization, resource, sound and
// base components and to the engine's quality levels. Set up at the very start, before the tables.
#include <string>

#include "framework/localization/Language.h"
#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/ISettingManager.h"
#include "game/core/Constant.h"

namespace game {

class SettingManager : public SingletonBase<SettingManager>, public ISettingManager {
public:
    static constexpr const char* LanguageKey = Constant::Setting::Language;
    static constexpr const char* MusicMutedKey = Constant::Setting::MusicMuted;
    static constexpr const char* QualityLevelKey = Constant::Setting::QualityLevel;
    static constexpr const char* SoundMutedKey = Constant::Setting::SoundMuted;
    static constexpr const char* FrameRateModeKey = Constant::Setting::FrameRateMode;
    static constexpr const char* BattleSpeedMultipleKey = Constant::Setting::BattleSpeedMultiple;
    static constexpr const char* DefaultUseAdsTicketTipKey = Constant::Setting::DefaultUseAdsTicketTip;
    static constexpr const char* AdsTicketRefreshKey = "AdsTicketRefresh";
    static constexpr int MenuFrameRate = 60;
    static constexpr int BattleFrameRate = 30;
    static constexpr int HighShaderLod = 301;
    static constexpr int LowShaderLod = 201;
    // Every quality level draws with the engine's third authored level; the levels differ in their
    // shader detail and in what the game shows.
    static constexpr int EngineQualityIndex = 2;
    // The resolution is this share of the size the screen reports at start.
    static constexpr float ResolutionScale = 0.8f;

    // In order: the language (stored, else the device's) and the resource variant (both skipped in the
    // editor's resource mode), music, sound, the frame-rate mode, the quality level (the stored one, or
    // the device default, which is stored then), the resolution and the ticket default's reset time
    // ("AdsTicketRefresh"; written as now when absent, so the first check resets it at once).
    void Init() override;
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

    // Music: unmuted unless "Setting.MusicMuted" is stored true. The setter mutes or unmutes the
    // "Music" group, stores the choice and saves.
    void SetMusicActive(bool value) override;
    bool IsMusicActive() const override;
    // The "Music" group's volume; saves.
    void SetMusicVolume(float volume);
    // Sound: on unless "Setting.SoundMuted" is stored true. The setter mutes or unmutes the game and UI
    // sound groups, stores the choice and saves.
    void SetSoundActive(bool value) override;
    bool IsSoundActive() const override;
    // The volume of the "Sound", "EnvSound" and "UISound" groups; saves.
    void SetSoundVolume(float volume);
    // Silences or restores the game sounds ("Sound", "EnvSound", "ZombieSound"; the UI sounds stay) for
    // a while, without touching the player's choice: with sound muted by the player nothing changes.
    void SetGameSoundActive(bool active);

    // "Setting.FrameRateMode", 1 when unset (1: 30 frames per second outside the menu, 60 in it; 2: 60).
    int GetFrameRateMode() const override;
    // Mode 2 runs at 60, mode 1 at 30, another mode leaves the rate; the mode is stored and saved.
    void SetFrameRateMode(int mode) override;
    // In frame-rate mode 1 the menu runs at 60 and battles at 30.
    void MenuUseHeightRate_60();
    void BattleUseSetRate();

    // "Setting.QualityLevel", 2 (high) when unset.
    int GetQualityLevel() const override;
    // Levels 0 and 1 draw with shader detail 201, level 2 with 301 (another value leaves it); the engine
    // takes its quality index 2 with the expensive changes whatever the level; stored and saved.
    void SetQualityLevel(int level) override;
    // At quality level 1 the menu draws with the shader detail of the high level (301) and battles with
    // that of the low level (201).
    void MenuUseHeightQuality();
    void BattleUseSetQuality();
    // The device's default level from its memory: 0 below 1,281 MB of graphics memory or 3,501 MB of
    // system memory, else 1 below 1,901 MB or 7,501 MB, else 2.
    int SetQualityBySystemMemorySizeOrGraphicsMemorySize() const;
    static int QualityLevelForMemory(int systemMemoryMB, int graphicsMemoryMB);

    // The screen at 0.8 of the size it reports now (each side truncated), full screen.
    void SetResolution();

    // "Setting.BattleSpeedMultiple", 1 when unset; the setter stores and saves.
    float GetBattleSpeedMultiple() const;
    void SetBattleSpeedMultiple(float value);
    // "Setting.DefaultUseAdsTicketTip", false when unset; the setter stores without saving.
    bool GetAdsTicketSetting() const;
    void SetAdsTicketSetting(bool value);

    // Outside the editor's resource mode: the language stored under "Setting.Language" or, without it,
    // the device's language, handed to SetLanguage and logged. In the editor's resource mode nothing.
    void InitLanguageSettings();
    // Outside the editor's resource mode: the resource variant of the localization's language.
    void InitVariantSettings();
    // The resource variant of a language: "zh-cn", "en-us", "zh-tw" or "ko-kr" ("zh-cn" for others).
    static const char* VariantOf(fw::Language language);
    // Keeps simplified and traditional Chinese, English and Korean and turns every other language into
    // traditional Chinese; stores its name, sets the localization language and saves the settings.
    void SetLanguage(fw::Language language) override;
    // The editor language in the editor's resource mode; else the stored language, or Unspecified.
    fw::Language GetLanguage() const override;
    // The application's version text.
    std::string GetGameVersion() const override;

    // The brightness of the game's window (0 to 1), through the SDK; nothing without an SDK.
    void SetApplicationBrightnessTo(float brightness);

    bool IsInitialised() const { return m_Initialised; }

private:
    void InitRefreshTime();

    bool m_Initialised = false;
    bool m_AllowUpdate = false;
    fw::DateTime m_RefreshTime;
};

} // namespace game
