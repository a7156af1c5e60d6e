/*
 * Keeps the player's settings on top of the setting component and passes them on to localization,
 * frame rate, shader detail and sound. Init applies the language and loads the ticket refresh
 * moment; Update does nothing until both Init and AllowUpdate have run. The getters read the store
 * at each call, so apart from the refresh moment and two flags no setting is cached here. A
 * missing setting component gives defaults instead of a failure.
 */
#include "game/menu/SettingManager.h"

#include <optional>

#include "engine/App.h"
#include "engine/ShaderGlobals.h"
#include "engine/core/EnumTraits.h"
#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"

namespace game {

namespace {

// True only when the base component exists, which GetLanguage relies on when it uses that
// component unchecked.
bool EditorMode() {
    fw::BaseComponent* base = GameEntry::Base();
    return base != nullptr && base->EditorResourceMode();
}

} // namespace

// The flag is raised last, so Update cannot compare against a refresh moment that is not loaded
// yet.
void SettingManager::Init() {
    InitLanguageSettings();
    InitRefreshTime();
    m_Initialised = true;
}

// Now is the fallback for a missing or unreadable value, and it is written back so that Update
// finds the key. A readable value returns early and leaves the stored text as it is.
void SettingManager::InitRefreshTime() {
    fw::SettingComponent* setting = GameEntry::Setting();
    m_RefreshTime = GameClock::Now();
    if (setting == nullptr) return;
    if (setting->Has(AdsTicketRefreshKey)) {
        const std::string stored = setting->GetString(AdsTicketRefreshKey);
        if (std::optional<fw::DateTime> parsed = fw::DateTime::ParseInvariant(stored)) {
            m_RefreshTime = *parsed;
            return;
        }
        // A damaged moment is taken as passed: the ticket default resets at the first check and the
        // proper next moment is stored then.
        fw::Log::Warning("SettingManager: the stored '" + std::string(AdsTicketRefreshKey) + "' value '" +
                         stored + "' is not a date and time; the ticket default is reset at the next check.");
    }
    setting->SetString(AdsTicketRefreshKey, m_RefreshTime.ToString());
}

void SettingManager::Update() {
    if (!m_Initialised || !m_AllowUpdate) return;
    fw::SettingComponent* setting = GameEntry::Setting();
    DateTimeComponent* dateTime = GameEntry::DateTime();
    if (setting == nullptr || dateTime == nullptr || !setting->Has(AdsTicketRefreshKey)) return;
    // Strictly later: at the exact refresh moment nothing happens yet.
    if (!(m_RefreshTime < dateTime->GetTimeNow())) return;
    // Moving the moment forward makes the following calls stop at the comparison above, so the
    // reset happens once per refresh moment. Member and stored text change together, so a restart
    // goes on from the same moment once the settings are saved.
    m_RefreshTime = dateTime->GetNextDayRefreshTime();
    setting->SetBool(DefaultUseAdsTicketTipKey, false);
    setting->SetString(AdsTicketRefreshKey, m_RefreshTime.ToString());
}

int SettingManager::GetFrameRateMode() const {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr ? setting->GetInt(FrameRateModeKey, 1) : 1;
}

// In another mode than 1 the current rate is left as it is, here and in BattleUseSetRate.
void SettingManager::MenuUseHeightRate_60() {
    if (GetFrameRateMode() != 1) return;
    if (fw::BaseComponent* base = GameEntry::Base()) base->SetFrameRate(MenuFrameRate);
}

void SettingManager::BattleUseSetRate() {
    if (GetFrameRateMode() != 1) return;
    if (fw::BaseComponent* base = GameEntry::Base()) base->SetFrameRate(BattleFrameRate);
}

// Levels other than 1 leave the shader limit untouched; with the default level 2 neither this
// method nor BattleUseSetQuality does anything.
void SettingManager::MenuUseHeightQuality() {
    if (GetQualityLevel() == 1) engine::ShaderGlobals::Current().SetMaximumLod(HighShaderLod);
}

void SettingManager::BattleUseSetQuality() {
    if (GetQualityLevel() == 1) engine::ShaderGlobals::Current().SetMaximumLod(LowShaderLod);
}

bool SettingManager::IsSoundActive() const {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting == nullptr || !setting->GetBool(SoundMutedKey, false);
}

void SettingManager::SetGameSoundActive(bool active) {
    // Guards both directions: without it, restoring the sounds would unmute them against the
    // player's choice.
    if (!IsSoundActive()) return;
    fw::SoundComponent* sound = GameEntry::Sound();
    if (sound == nullptr) return;
    for (const char* group :
         {SoundExtension::SoundGroup, SoundExtension::EnvSoundGroup, SoundExtension::ZombieSoundGroup})
        SoundExtension::Mute(*sound, group, !active);
}

void SettingManager::InitLanguageSettings() {
    if (EditorMode()) return;
    // The device's language is only the starting value; a stored name that parses replaces it.
    fw::Language language = fw::LocalizationComponent::SystemLanguage();
    if (fw::SettingComponent* setting = GameEntry::Setting();
        setting != nullptr && setting->Has(LanguageKey)) {
        const std::string stored = setting->GetString(LanguageKey);
        if (auto parsed = engine::TryParseEnum<fw::Language>(stored)) {
            language = *parsed;
        } else {
            fw::Log::Warning("SettingManager: the stored language '" + stored +
                             "' is not a language; the device's language is used.");
        }
    }
    // SetLanguage also stores its result, so the first launch fixes the choice. On a French device
    // it stores traditional Chinese, and later launches read that instead of asking the device.
    SetLanguage(language);
    // Logs the language read back from the store, after any replacement by SetLanguage, rather
    // than the one asked for.
    fw::Log::Info("初始语言设置完成，当前语言为：'{0}'.", std::string(engine::EnumName(GetLanguage())));
}

void SettingManager::SetLanguage(fw::Language language) {
    switch (language) {
    case fw::Language::ChineseSimplified:
    case fw::Language::ChineseTraditional:
    case fw::Language::English:
    case fw::Language::Korean:
        break;
    default:
        // Replaced before the store and the localization see it, so both get the same supported
        // language.
        language = fw::Language::ChineseTraditional;
        break;
    }
    if (fw::SettingComponent* setting = GameEntry::Setting()) {
        setting->SetString(LanguageKey, engine::EnumName(language));
    }
    if (fw::LocalizationComponent* localization = GameEntry::Localization())
        localization->SetLanguage(language);
    if (fw::SettingComponent* setting = GameEntry::Setting()) setting->Save();
}

fw::Language SettingManager::GetLanguage() const {
    if (EditorMode()) {
        // An editor language that does not parse gives Unspecified; the stored key is not
        // consulted as a substitute.
        const auto parsed = engine::TryParseEnum<fw::Language>(GameEntry::Base()->EditorLanguage());
        return parsed ? *parsed : fw::Language::Unspecified;
    }
    fw::SettingComponent* setting = GameEntry::Setting();
    if (setting == nullptr || !setting->Has(LanguageKey)) return fw::Language::Unspecified;
    const auto parsed = engine::TryParseEnum<fw::Language>(setting->GetString(LanguageKey));
    return parsed ? *parsed : fw::Language::Unspecified;
}

std::string SettingManager::GetGameVersion() const {
    engine::App* app = engine::App::Current();
    return app != nullptr ? app->Version() : std::string();
}

int SettingManager::GetQualityLevel() const {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr ? setting->GetInt(QualityLevelKey, 2) : 2;
}

} // namespace game
