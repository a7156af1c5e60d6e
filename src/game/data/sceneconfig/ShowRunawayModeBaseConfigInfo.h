#pragma once
// The authoring twin of a runaway battle's configuration. Loading rebuilds the pickup list, so
// loading a record twice does not double it.
#include <vector>

#include "game/data/sceneconfig/SaveRunawayModeBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowBaseConfigInfo.h"

namespace game {

class ShowRunawayModeBaseConfigInfo {
public:
    ShowBaseConfigInfo showInfo;
    std::vector<SceneObjectSlot> pickupPoints;
    SceneObjectSlot endPoint;

    void LoadInfo(const SaveRunawayModeBaseConfigInfo& info, const AuthoringScene& scene) {
        showInfo.LoadInfo(info.commonInfo, scene);
        SceneObjectSlot::Fill(pickupPoints, scene, info.pickupPoints);
        endPoint = SceneObjectSlot::Find(scene, info.endPointName);
    }
    SaveRunawayModeBaseConfigInfo SaveInfo() const {
        SaveRunawayModeBaseConfigInfo info;
        info.commonInfo = showInfo.SaveInfo();
        info.pickupPoints = SceneObjectSlot::Names(pickupPoints);
        info.endPointName = endPoint.Name();
        return info;
    }
};

} // namespace game
