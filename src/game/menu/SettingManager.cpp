#include "game/menu/SettingManager.h"

#include "engine/App.h"
#include "engine/core/EnumTraits.h"
#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/entry/GameEntry.h"

namespace game {

namespace {

bool EditorMode() {
    fw::BaseComponent* base = GameEntry::Base();
    return base != nullptr && base->EditorResourceMode();
}

} // namespace

void SettingManager::Init() {
    InitLanguageSettings();
    m_Initialised = true;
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
            fw::Log::Warning("SettingManager: the stored language '" + stored +
                             "' is not a language; the device's language is used.");
        }
    }
    SetLanguage(language);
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
