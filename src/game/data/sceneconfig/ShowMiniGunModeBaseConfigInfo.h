/*
 * Wraps the common part alone and delegates both directions to ShowBaseConfigInfo; a field added
 * beside showInfo must be copied by hand in both LoadInfo and SaveInfo.
 */
#pragma once
// The authoring twin of a mini-gun battle's configuration.
#include "game/data/sceneconfig/SaveMiniGunModeBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowBaseConfigInfo.h"

namespace game {

class ShowMiniGunModeBaseConfigInfo {
public:
    ShowBaseConfigInfo showInfo;

    void LoadInfo(const SaveMiniGunModeBaseConfigInfo& info, const AuthoringScene& scene) {
        showInfo.LoadInfo(info.commonInfo, scene);
    }
    SaveMiniGunModeBaseConfigInfo SaveInfo() const {
        SaveMiniGunModeBaseConfigInfo info;
        info.commonInfo = showInfo.SaveInfo();
        return info;
    }
};

} // namespace game
