#pragma once
// The scene configuration of the story mode's guard phase: where the guard car may stand, and the
// spawn group of each refresh circle.
#include <memory>
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveBaseConfigInfo.h"
#include "game/data/sceneconfig/SaveMonsterRefreshCircleInfo.h"

namespace game {

class SaveGuardModeBaseInfo {
public:
    SaveBaseConfigInfo commonInfo;
    std::vector<std::string> CarShowPointNameList;
    std::vector<SaveMonsterRefreshCircleInfo> MonsterRefreshCircleInfoList;

    template <class V> void Visit(V& v) {
        v("commonInfo", commonInfo);
        v("CarShowPointNameList", CarShowPointNameList);
        v("MonsterRefreshCircleInfoList", MonsterRefreshCircleInfoList);
    }
    // The spawn group of a refresh circle; empty when no circle has the id.
    std::string BornGroupNameOf(int refreshId) const {
        for (const auto& circle : MonsterRefreshCircleInfoList)
            if (circle.RefreshId == refreshId) return circle.bornGroupObjectName;
        return {};
    }

    bool operator==(const SaveGuardModeBaseInfo&) const = default;
};

} // namespace game
