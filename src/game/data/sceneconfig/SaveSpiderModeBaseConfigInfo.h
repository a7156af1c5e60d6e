#pragma once
// The scene configuration of a spider battle: the cocoon points (authored only) and the children of
// "毒物陷阱位置" where the battle may place its poison traps.
#include <memory>
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveBaseConfigInfo.h"

namespace game {

class SaveSpiderModeBaseConfigInfo {
public:
    SaveBaseConfigInfo commonInfo;
    std::vector<std::string> spiderCocoonPointNameList;
    std::vector<std::string> poisonTrapPointNameList;

    template <class V> void Visit(V& v) {
        v("commonInfo", commonInfo);
        v("spiderCocoonPointNameList", spiderCocoonPointNameList);
        v("poisonTrapPointNameList", poisonTrapPointNameList);
    }
    bool operator==(const SaveSpiderModeBaseConfigInfo&) const = default;
};

} // namespace game
