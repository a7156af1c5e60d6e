/*
 * Loads and saves the common part through ShowBaseConfigInfo and adds two lists: car show points,
 * held as slots, and refresh circles, converted one by one.
 */
#pragma once
// The authoring twin of the story guard phase's configuration.
#include <vector>

#include "game/data/sceneconfig/SaveGuardModeBaseInfo.h"
#include "game/data/sceneconfig/ShowBaseConfigInfo.h"
#include "game/data/sceneconfig/ShowMonsterRefreshCircleInfo.h"

namespace game {

class ShowGuardModeSceneConfigInfo {
public:
    ShowBaseConfigInfo showInfo;
    std::vector<SceneObjectSlot> CarShowPointList;
    std::vector<ShowMonsterRefreshCircleInfo> MonsterRefreshCircleInfoList;

    void LoadInfo(const SaveGuardModeBaseInfo& info, const AuthoringScene& scene) {
        showInfo.LoadInfo(info.commonInfo, scene);
        SceneObjectSlot::Fill(CarShowPointList, scene, info.CarShowPointNameList);
        // Fill empties its own list, but the loop below appends, so without this clear a second
        // load would double the circles.
        MonsterRefreshCircleInfoList.clear();
        for (const auto& saved : info.MonsterRefreshCircleInfoList) {
            ShowMonsterRefreshCircleInfo circle;
            circle.LoadInfo(saved, scene);
            MonsterRefreshCircleInfoList.push_back(std::move(circle));
        }
    }
    SaveGuardModeBaseInfo SaveInfo() const {
        SaveGuardModeBaseInfo info;
        info.commonInfo = showInfo.SaveInfo();
        // Empty slots are left out of this list, whereas a refresh circle is written even when its
        // group slot is empty.
        info.CarShowPointNameList = SceneObjectSlot::Names(CarShowPointList);
        for (const auto& circle : MonsterRefreshCircleInfoList)
            info.MonsterRefreshCircleInfoList.push_back(circle.SaveInfo());
        return info;
    }
};

} // namespace game
