#pragma once
// The scene configuration of a runaway battle: the pickup points (authored only) and the object at
// whose position the destination is shown.
#include <memory>
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveBaseConfigInfo.h"

namespace game {

class SaveRunawayModeBaseConfigInfo {
public:
    SaveBaseConfigInfo commonInfo;
    std::vector<std::string> pickupPoints;
    std::string endPointName;

    template <class V> void Visit(V& v) {
        v("commonInfo", commonInfo);
        v("pickupPoints", pickupPoints);
        v("endPointName", endPointName);
    }
    bool operator==(const SaveRunawayModeBaseConfigInfo&) const = default;
};

} // namespace game
