/*
 * Applies the player's device settings to the engine and framework components and keeps them in
 * the settings store. Init takes the stored values, or defaults, and passes most of them through
 * the same setters the running game uses, so a start also writes back what it applied. The
 * language must be settled before the resource variant, which is derived from it. The menu and
 * battle switches change the frame rate or shader detail directly and leave the stored choice
 * alone. Update, held back until Init and AllowUpdate have both run, resets the ticket default
 * once its moment has passed.
 */
#include "game/campaign/SettingManager.h"

#include <optional>

#include "engine/App.h"
#include "engine/DeviceInfo.h"
#include "engine/Quality.h"
#include "engine/Screen.h"
#include "engine/ShaderGlobals.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/JsonText.h"
#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/SoundExtension.h"
#include "game/ui/UIExtension.h"
#include "uikit/Stage.h"

namespace game {

namespace {

// True implies that the base component exists, which GetLanguage relies on when it dereferences
// GameEntry::Base() without a check.
bool EditorMode() {
    fw::BaseComponent* base = GameEntry::Base();
    return base != nullptr && base->EditorResourceMode();
}

void SaveSettings() {
    if (fw::SettingComponent* setting = GameEntry::Setting()) setting->Save();
}

// The game sound groups the player's sound switch covers, and those a volume covers.
constexpr const char* PlayerSoundGroups[] = {SoundExtension::SoundGroup, SoundExtension::EnvSoundGroup,
                                             SoundExtension::UISoundGroup, SoundExtension::ZombieSoundGroup};
// The zombie group is left out here, so SetSoundVolume does not change its volume although
// SetSoundActive mutes it with the others.
constexpr const char* SoundVolumeGroups[] = {SoundExtension::SoundGroup, SoundExtension::EnvSoundGroup,
                                             SoundExtension::UISoundGroup};

constexpr int LowGraphicsMemoryMB = 1281;
constexpr int LowSystemMemoryMB = 3501;
constexpr int MediumGraphicsMemoryMB = 1901;
constexpr int MediumSystemMemoryMB = 7501;

} // namespace

void SettingManager::Init() {
    InitLanguageSettings();
    InitVariantSettings();
    // Both volumes return to full at each start, as the volume setters store no value; the mute
    // choices are read back and applied to the sound groups again.
    SetMusicVolume(1.f);
    SetMusicActive(IsMusicActive());
    SetSoundVolume(1.f);
    SetSoundActive(IsSoundActive());
    fw::SettingComponent* setting = GameEntry::Setting();
    SetFrameRateMode(GetFrameRateMode());
    // The device default is worked out once, on the first start, and stored with the level.
    const bool stored = setting != nullptr && setting->Has(QualityLevelKey);
    const int quality =
        stored ? setting->GetInt(QualityLevelKey) : SetQualityBySystemMemorySizeOrGraphicsMemorySize();
    // A stored level outside the game's three is kept, as the player's settings are, but said once.
    if (stored && (quality < 0 || quality > 2))
        fw::Log::Warning("SettingManager: the stored quality level {0} is none of 0, 1 and 2; it is kept.",
                         quality);
    // Writes the level back to the store, so a default worked out on the first start is found
    // there next time and not computed again.
    SetQualityLevel(quality);
    SetResolution();
    InitRefreshTime();
    // Set last, so Update cannot run against a refresh moment that InitRefreshTime has not filled
    // yet.
    m_Initialised = true;
}

// Reads the language from the localization component, not from the store, so SetLanguage must have
// run first; it may have replaced the device's language with traditional Chinese, which then gives
// "zh-tw".
void SettingManager::InitVariantSettings() {
    if (EditorMode()) return;
    fw::LocalizationComponent* localization = GameEntry::Localization();
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (localization != nullptr && resource != nullptr)
        resource->SetCurrentVariant(VariantOf(localization->Language()));
    fw::Log::Info("初始化变体设置完成.");
}

const char* SettingManager::VariantOf(fw::Language language) {
    switch (language) {
    case fw::Language::English:
        return "en-us";
    case fw::Language::ChineseTraditional:
        return "zh-tw";
    case fw::Language::Korean:
        return "ko-kr";
    // Simplified Chinese arrives here too; it has no case of its own.
    default:
        return "zh-cn";
    }
}

void SettingManager::SetMusicActive(bool value) {
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::Mute(*sound, SoundExtension::MusicGroup, !value);
    if (fw::SettingComponent* setting = GameEntry::Setting()) setting->SetBool(MusicMutedKey, !value);
    SaveSettings();
}

bool SettingManager::IsMusicActive() const {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting == nullptr || !setting->GetBool(MusicMutedKey, false);
}

void SettingManager::SetMusicVolume(float volume) {
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::SetVolume(*sound, SoundExtension::MusicGroup, volume);
    SaveSettings();
}

void SettingManager::SetSoundActive(bool value) {
    if (fw::SoundComponent* sound = GameEntry::Sound())
        for (const char* group : PlayerSoundGroups)
            SoundExtension::Mute(*sound, group, !value);
    if (fw::SettingComponent* setting = GameEntry::Setting()) setting->SetBool(SoundMutedKey, !value);
    SaveSettings();
}

void SettingManager::SetSoundVolume(float volume) {
    if (fw::SoundComponent* sound = GameEntry::Sound())
        for (const char* group : SoundVolumeGroups)
            SoundExtension::SetVolume(*sound, group, volume);
    SaveSettings();
}

// Mode 1 applies the battle rate at once, so a menu that is open needs MenuUseHeightRate_60
// afterwards to get back to 60.
void SettingManager::SetFrameRateMode(int mode) {
    if (fw::BaseComponent* base = GameEntry::Base()) {
        if (mode == 2) base->SetFrameRate(MenuFrameRate);
        if (mode == 1) base->SetFrameRate(BattleFrameRate);
    }
    if (fw::SettingComponent* setting = GameEntry::Setting()) setting->SetInt(FrameRateModeKey, mode);
    SaveSettings();
}

// The game's level reaches the engine through the shader detail alone. The stored level is what
// the menu and battle quality switches later read.
void SettingManager::SetQualityLevel(int level) {
    if (level == 0 || level == 1) engine::ShaderGlobals::Current().SetMaximumLod(LowShaderLod);
    if (level == 2) engine::ShaderGlobals::Current().SetMaximumLod(HighShaderLod);
    engine::Quality::SetLevel(EngineQualityIndex, true);
    if (fw::SettingComponent* setting = GameEntry::Setting()) setting->SetInt(QualityLevelKey, level);
    SaveSettings();
}

// The weaker of the two memories decides. With 8000 MB of system memory, 1200 MB of graphics
// memory gives 0, 1900 MB gives 1 and 1901 MB gives 2; with 3500 MB of system memory the result is
// 0 whatever the graphics memory.
int SettingManager::QualityLevelForMemory(int systemMemoryMB, int graphicsMemoryMB) {
    if (graphicsMemoryMB < LowGraphicsMemoryMB || systemMemoryMB < LowSystemMemoryMB) return 0;
    if (graphicsMemoryMB < MediumGraphicsMemoryMB || systemMemoryMB < MediumSystemMemoryMB) return 1;
    return 2;
}

// Changes nothing itself: it works the level out and leaves applying and storing it to
// SetQualityLevel. Without a device the figures of a default-constructed DeviceEnvironment are
// used.
int SettingManager::SetQualityBySystemMemorySizeOrGraphicsMemorySize() const {
    if (const engine::DeviceInfo* device = engine::DeviceInfo::Current())
        return QualityLevelForMemory(device->SystemMemoryMB(), device->GraphicsMemoryMB());
    const engine::DeviceEnvironment defaults;
    return QualityLevelForMemory(defaults.memoryMB, defaults.graphicsMemoryMB);
}

// A screen of 1334 by 750 becomes 1067 by 600, 1067.2 being cut to 1067. The share is taken of the
// size reported at the call, so repeating it on a screen that reports the reduced size shrinks it
// further.
void SettingManager::SetResolution() {
    engine::Screen& screen = engine::Screen::Main();
    const int width = static_cast<int>(static_cast<float>(screen.Width()) * ResolutionScale);
    const int height = static_cast<int>(static_cast<float>(screen.Height()) * ResolutionScale);
    screen.SetResolution(width, height, true);
    // The interface's root fits itself to the screen's new size.
    if (uikit::ContentScaler* scaler = UIExtension::GetUIRootContentScaler(GameEntry::UI()))
        scaler->Apply(static_cast<float>(width), static_cast<float>(height));
}

float SettingManager::GetBattleSpeedMultiple() const {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr ? setting->GetFloat(BattleSpeedMultipleKey, 1.f) : 1.f;
}

void SettingManager::SetBattleSpeedMultiple(float value) {
    if (fw::SettingComponent* setting = GameEntry::Setting())
        setting->SetFloat(BattleSpeedMultipleKey, value);
    SaveSettings();
}

bool SettingManager::GetAdsTicketSetting() const {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr && setting->GetBool(DefaultUseAdsTicketTipKey, false);
}

void SettingManager::SetAdsTicketSetting(bool value) {
    if (fw::SettingComponent* setting = GameEntry::Setting())
        setting->SetBool(DefaultUseAdsTicketTipKey, value);
}

void SettingManager::SetApplicationBrightnessTo(float brightness) {
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->SetApplicationBrightnessTo(brightness);
}

// A readable stored moment is kept even when it has long passed, so a reset that fell due while
// the game was closed still happens at the first Update that is let through.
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
        fw::Log::Warning("SettingManager: the stored '" + std::string(AdsTicketRefreshKey) + "' value " +
                         engine::JsonText::Quoted(stored) +
                         " is not a date and time; the ticket default is reset at the next check.");
    }
    // Reached with no stored value or an unreadable one; both are replaced by the present moment.
    setting->SetString(AdsTicketRefreshKey, m_RefreshTime.ToString());
}

void SettingManager::Update() {
    if (!m_Initialised || !m_AllowUpdate) return;
    fw::SettingComponent* setting = GameEntry::Setting();
    DateTimeComponent* dateTime = GameEntry::DateTime();
    if (setting == nullptr || dateTime == nullptr || !setting->Has(AdsTicketRefreshKey)) return;
    // The comparison is strict: at the exact refresh moment nothing happens yet. However many days
    // went by, one call makes one reset.
    if (!(m_RefreshTime < dateTime->GetTimeNow())) return;
    m_RefreshTime = dateTime->GetNextDayRefreshTime();
    setting->SetBool(DefaultUseAdsTicketTipKey, false);
    setting->SetString(AdsTicketRefreshKey, m_RefreshTime.ToString());
}

int SettingManager::GetFrameRateMode() const {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr ? setting->GetInt(FrameRateModeKey, 1) : 1;
}

// Goes to the base component directly, since SetFrameRateMode would store a mode. Mode 2 needs no
// switch because it runs at 60 in the menu and in battle.
void SettingManager::MenuUseHeightRate_60() {
    if (GetFrameRateMode() != 1) return;
    if (fw::BaseComponent* base = GameEntry::Base()) base->SetFrameRate(MenuFrameRate);
}

void SettingManager::BattleUseSetRate() {
    if (GetFrameRateMode() != 1) return;
    if (fw::BaseComponent* base = GameEntry::Base()) base->SetFrameRate(BattleFrameRate);
}

// The detail is raised for the menu while the stored level stays 1, so BattleUseSetQuality still
// recognises it and lowers the detail again. Levels 0 and 2 are left as SetQualityLevel set them.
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
    // Without this check a call with true would unmute groups the player has switched off.
    if (!IsSoundActive()) return;
    fw::SoundComponent* sound = GameEntry::Sound();
    if (sound == nullptr) return;
    for (const char* group :
         {SoundExtension::SoundGroup, SoundExtension::EnvSoundGroup, SoundExtension::ZombieSoundGroup})
        SoundExtension::Mute(*sound, group, !active);
}

void SettingManager::InitLanguageSettings() {
    if (EditorMode()) return;
    fw::Language language = fw::LocalizationComponent::SystemLanguage();
    if (fw::SettingComponent* setting = GameEntry::Setting();
        setting != nullptr && setting->Has(LanguageKey)) {
        const std::string stored = setting->GetString(LanguageKey);
        if (auto parsed = engine::TryParseEnum<fw::Language>(stored)) {
            language = *parsed;
        } else {
            fw::Log::Warning("SettingManager: the stored language " + engine::JsonText::Quoted(stored) +
                             " is not a language; the device's language is used.");
        }
    }
    // SetLanguage stores the result, so a missing, unreadable or unsupported value in the store is
    // replaced by a supported language here.
    SetLanguage(language);
    fw::Log::Info("初始语言设置完成，当前语言为：'{0}'.", std::string(engine::EnumName(GetLanguage())));
}

void SettingManager::SetLanguage(fw::Language language) {
    // The replacement comes before the store and the localization component are written, so both
    // receive the same supported language.
    switch (language) {
    case fw::Language::ChineseSimplified:
    case fw::Language::ChineseTraditional:
    case fw::Language::English:
    case fw::Language::Korean:
        break;
    default:
        language = fw::Language::ChineseTraditional;
        break;
    }
    if (fw::SettingComponent* setting = GameEntry::Setting()) {
        setting->SetString(LanguageKey, engine::EnumName(language));
    }
    if (fw::LocalizationComponent* localization = GameEntry::Localization())
        localization->SetLanguage(language);
    SaveSettings();
}

// An unreadable name gives Unspecified rather than the device's language; unlike
// InitLanguageSettings this reads without replacing the stored value.
fw::Language SettingManager::GetLanguage() const {
    if (EditorMode()) {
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

// The default of 2 applies until a level is stored; after Init has stored one, a device with
// little memory may answer 0 or 1 instead.
int SettingManager::GetQualityLevel() const {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr ? setting->GetInt(QualityLevelKey, 2) : 2;
}

} // namespace game
