/*
 * Passes the settings store and the app version to m_Logic, which does the actual comparison;
 * OnStart only starts that logic.
 */
#include "game/core/CheckDBComponent.h"

#include <string>

#include "engine/App.h"
#include "engine/core/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"

namespace game {

CheckDBComponent::CheckDBComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("CheckDBComponent"));
}

void CheckDBComponent::OnStart() {
    m_Logic.Start();
}

void CheckDBComponent::SettingVersion() {
    fw::SettingComponent* setting = GameEntry::Setting();
    if (setting == nullptr) {
        engine::Logger::Write(engine::LogLevel::Error,
                              "CheckDBComponent: no settings store; the version check is skipped.");
        return;
    }
    const engine::App* app = engine::App::Current();
    // With no current app the version is an empty string and the check still runs.
    const std::string version = app ? app->Version() : std::string();
    // The adapter is a local object around the store and ends with this call.
    CheckDbSettingsOf<fw::SettingComponent> settings(*setting);
    m_Logic.SettingVersion(settings, version);
}

} // namespace game
