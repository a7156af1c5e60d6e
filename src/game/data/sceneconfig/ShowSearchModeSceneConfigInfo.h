/*
 * Converts a search phase between its saved record, which holds collection points as names, and a
 * form that holds them as scene object slots. LoadInfo looks the names up in the given scene, and
 * SaveInfo builds a fresh record from the current members, so a change to a slot list reaches the
 * record only through SaveInfo.
 */
#pragma once
// The authoring twin of the story search phase's configuration.
#include <vector>

#include "game/data/sceneconfig/PatrolRefreshInfo.h"
#include "game/data/sceneconfig/SaveSearchModeSceneConfigInfo.h"
#include "game/data/sceneconfig/ShowBaseConfigInfo.h"

namespace game {

class ShowSearchModeSceneConfigInfo {
public:
    ShowBaseConfigInfo showInfo;
    std::vector<SceneObjectSlot> CollectionRefreshPointList;
    std::vector<PatrolRefreshInfo> PatrolRefreshInfoList;

    void LoadInfo(const SaveSearchModeSceneConfigInfo& info, const AuthoringScene& scene) {
        showInfo.LoadInfo(info.commonInfo, scene);
        SceneObjectSlot::Fill(CollectionRefreshPointList, scene, info.CollectionRefreshPointNameList);
        // The loop below only appends, so without this clear a second load of a record with 3
        // patrols would leave 6.
        PatrolRefreshInfoList.clear();
        for (const auto& saved : info.PatrolRefreshInfoList) {
            PatrolRefreshInfo patrol;
            patrol.LoadInfo(saved, scene);
            PatrolRefreshInfoList.push_back(std::move(patrol));
        }
    }
    SaveSearchModeSceneConfigInfo SaveInfo() const {
        SaveSearchModeSceneConfigInfo info;
        info.commonInfo = showInfo.SaveInfo();
        info.CollectionRefreshPointNameList = SceneObjectSlot::Names(CollectionRefreshPointList);
        for (const auto& patrol : PatrolRefreshInfoList)
            info.PatrolRefreshInfoList.push_back(patrol.SaveInfo());
        return info;
    }
};

} // namespace game
