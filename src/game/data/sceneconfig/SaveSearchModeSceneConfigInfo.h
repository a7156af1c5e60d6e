#pragma once
// The scene configuration of the story mode's search phase: the places collectibles can appear, and
// the patrol spawns, used in turn.
#include <memory>
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveBaseConfigInfo.h"
#include "game/data/sceneconfig/SavePatrolRefreshInfo.h"

namespace game {

class SaveSearchModeSceneConfigInfo {
public:
    SaveBaseConfigInfo commonInfo;
    std::vector<std::string> CollectionRefreshPointNameList;
    std::vector<SavePatrolRefreshInfo> PatrolRefreshInfoList;

    template <class V> void Visit(V& v) {
        v("commonInfo", commonInfo);
        v("CollectionRefreshPointNameList", CollectionRefreshPointNameList);
        v("PatrolRefreshInfoList", PatrolRefreshInfoList);
    }
    bool operator==(const SaveSearchModeSceneConfigInfo&) const = default;
};

} // namespace game
