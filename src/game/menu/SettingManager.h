#pragma once
// The player's settings: language, music and sound, frame rate, quality and the daily advertisement-ticket
// refresh. Shell: the settings are not applied yet.
#include "game/entry/SingletonBase.h"

namespace game {

class SettingManager : public SingletonBase<SettingManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
