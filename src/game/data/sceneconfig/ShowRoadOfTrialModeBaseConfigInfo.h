/*
 * Extends the common part with style and weather presets, start points and spawn groups. Scene
 * objects are converted to and from names, while presets pass through as shared pointers.
 */
#pragma once
// The authoring twin of a road-of-trial battle's configuration. Loading rebuilds the preset, start
// point and spawn lists, so loading a record twice does not double them.
#include <memory>
#include <vector>

#include "game/data/sceneconfig/SaveRoadOfTrialModeBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowBaseConfigInfo.h"

namespace game {

class ShowRoadOfTrialModeBaseConfigInfo {
public:
    ShowBaseConfigInfo showInfo;
    std::vector<std::shared_ptr<const IStyleScene>> styleScenes;
    std::vector<std::shared_ptr<const IWeather>> weathers;
    // This list and bornInfoList are separate from the lists of the same names inside showInfo;
    // both pairs are loaded and saved independently.
    std::vector<SceneObjectSlot> playerBornObjList;
    std::vector<ShowMonsterBornInfo> bornInfoList;

    void LoadInfo(const SaveRoadOfTrialModeBaseConfigInfo& info, const AuthoringScene& scene) {
        showInfo.LoadInfo(info.commonInfo, scene);
        // Assignment replaces the old list and copies only the pointers, so this record and the
        // saved one share the same immutable presets.
        styleScenes = info.styleScenes;
        weathers = info.weathers;
        SceneObjectSlot::Fill(playerBornObjList, scene, info.playerBornPosNameList);
        bornInfoList.clear();
        for (const auto& saved : info.bornInfoList) {
            ShowMonsterBornInfo group;
            group.LoadInfo(saved, scene);
            bornInfoList.push_back(std::move(group));
        }
    }
    SaveRoadOfTrialModeBaseConfigInfo SaveInfo() const {
        SaveRoadOfTrialModeBaseConfigInfo info;
        info.commonInfo = showInfo.SaveInfo();
        info.styleScenes = styleScenes;
        info.weathers = weathers;
        info.playerBornPosNameList = SceneObjectSlot::Names(playerBornObjList);
        for (const auto& group : bornInfoList)
            info.bornInfoList.push_back(group.SaveInfo());
        return info;
    }
};

} // namespace game
