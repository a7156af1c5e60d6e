/*
 * Adds nothing to the common part: both directions pass through to ShowBaseConfigInfo, so loading
 * first resets the old contents and saving keeps the names of objects that were not found.
 */
#pragma once
// The authoring twin of a chapter stage's configuration.
#include "game/data/sceneconfig/SaveChapterModeBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowBaseConfigInfo.h"

namespace game {

class ShowChapterModeBaseConfigInfo {
public:
    ShowBaseConfigInfo showInfo;

    void LoadInfo(const SaveChapterModeBaseConfigInfo& info, const AuthoringScene& scene) {
        showInfo.LoadInfo(info.commonInfo, scene);
    }
    SaveChapterModeBaseConfigInfo SaveInfo() const {
        SaveChapterModeBaseConfigInfo info;
        info.commonInfo = showInfo.SaveInfo();
        return info;
    }
};

} // namespace game
