#pragma once
// A stack of enemies at a spawn group, as the designers mark it; the battle does not read it.
#include <string>

#include "game/data/sceneconfig/ClusterType.h"

namespace game {

class SaveClusterInfo {
public:
    std::string bornGroupObjectName;
    ClusterType clusterType = ClusterType::NONE;

    template <class V> void Visit(V& v) {
        v("bornGroupObjectName", bornGroupObjectName);
        v("clusterType", clusterType);
    }
    bool operator==(const SaveClusterInfo&) const = default;
};

} // namespace game
