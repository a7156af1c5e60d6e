#pragma once
// The check of the stored game version that turns on the validation of saved player data after an
// update. The player database owns the check itself; this component runs it with the framework's
// settings store and the running app version.
#include "framework/FrameworkComponent.h"
#include "game/database/CheckDbLogic.h"

namespace game {

class CheckDBComponent : public fw::FrameworkComponent {
public:
    CheckDBComponent();

    // Compares the running version with the stored one and marks stored data for checks after an
    // update. Called once by the launch sequence, before the settings are applied. Logs an error and
    // does nothing when the settings store is missing.
    void SettingVersion();

    CheckDbLogic& Logic() { return m_Logic; }

protected:
    void OnStart() override;

private:
    CheckDbLogic m_Logic;
};

} // namespace game
