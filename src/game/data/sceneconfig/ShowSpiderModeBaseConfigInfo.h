#pragma once
// The authoring twin of a spider battle's configuration. Loading rebuilds the point lists, so loading
// a record twice does not double its cocoon and trap points.
#include <vector>

#include "game/data/sceneconfig/SaveSpiderModeBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowBaseConfigInfo.h"

namespace game {

class ShowSpiderModeBaseConfigInfo {
public:
    ShowBaseConfigInfo showInfo;
    std::vector<SceneObjectSlot> spiderCocoonPointList;
    std::vector<SceneObjectSlot> poisonTrapPointList;

    void LoadInfo(const SaveSpiderModeBaseConfigInfo& info, const AuthoringScene& scene) {
        showInfo.LoadInfo(info.commonInfo, scene);
        SceneObjectSlot::Fill(spiderCocoonPointList, scene, info.spiderCocoonPointNameList);
        SceneObjectSlot::Fill(poisonTrapPointList, scene, info.poisonTrapPointNameList);
    }
    SaveSpiderModeBaseConfigInfo SaveInfo() const {
        SaveSpiderModeBaseConfigInfo info;
        info.commonInfo = showInfo.SaveInfo();
        info.spiderCocoonPointNameList = SceneObjectSlot::Names(spiderCocoonPointList);
        info.poisonTrapPointNameList = SceneObjectSlot::Names(poisonTrapPointList);
        return info;
    }
};

} // namespace game
