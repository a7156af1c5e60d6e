#pragma once
// The scene configuration of a road-of-trial battle: the looks a layer picks from by index, and the
// start points and spawn groups of the special battle area.
#include <memory>
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveBaseConfigInfo.h"

namespace game {

class SaveRoadOfTrialModeBaseConfigInfo {
public:
    SaveBaseConfigInfo commonInfo;
    std::vector<std::shared_ptr<const IStyleScene>> styleScenes;
    std::vector<std::shared_ptr<const IWeather>> weathers;
    std::vector<std::string> playerBornPosNameList;
    std::vector<SaveMonsterBornInfo> bornInfoList;

    template <class V> void Visit(V& v) {
        v("commonInfo", commonInfo);
        v("styleScenes", styleScenes);
        v("weathers", weathers);
        v("playerBornPosNameList", playerBornPosNameList);
        v("bornInfoList", bornInfoList);
    }
    bool operator==(const SaveRoadOfTrialModeBaseConfigInfo&) const = default;
};

} // namespace game
