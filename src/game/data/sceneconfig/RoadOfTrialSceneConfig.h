#pragma once
// Before each road-of-trial layer, the layer's row rewrites the cached configuration's camera and look
// from its five `SceneConfig` strings: [camera placement (name or number), weather starts (true/false,
// any letter case), lightning added, index into styleScenes, index into weathers].
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveRoadOfTrialModeBaseConfigInfo.h"

namespace game {

class RoadOfTrialSceneConfig {
public:
    // Throws SceneConfigError for fewer than five strings, an unknown placement, a word other than true
    // or false, or an index that is not a decimal number inside its preset list; the record is then left
    // as it was, so a bad row never leaves a half-changed look behind.
    static void Apply(SaveRoadOfTrialModeBaseConfigInfo& info, const std::vector<std::string>& sceneConfig);
};

} // namespace game
