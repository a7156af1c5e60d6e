#pragma once
// The authoring twin of the boss's second state.
#include <vector>

#include "game/data/sceneconfig/SaveBossChangeInfo.h"
#include "game/data/sceneconfig/SceneObjectSlot.h"

namespace game {

class BossChangeStateInfo {
public:
    std::vector<SceneObjectSlot> bossSecondPosList;
    std::vector<SceneObjectSlot> playerSecondPosList;
    std::vector<SceneObjectSlot> effectObjList;
    WeatherInfo weatherInfo;

    BossChangeStateInfo() { Init(); }
    void Init() {
        bossSecondPosList.clear();
        playerSecondPosList.clear();
        effectObjList.clear();
        weatherInfo = WeatherInfo{};
    }
    // The look is copied, not shared: editing the scene's look later must not reach into a saved record.
    void LoadInfo(const SaveBossChangeInfo& info, const AuthoringScene& scene) {
        Init();
        weatherInfo.LoadInfo(info.weatherInfo);
        SceneObjectSlot::Fill(bossSecondPosList, scene, info.bossSecondPosNameList);
        SceneObjectSlot::Fill(playerSecondPosList, scene, info.playerSecondPosNameList);
        SceneObjectSlot::Fill(effectObjList, scene, info.effectObjNameList);
    }
    SaveBossChangeInfo SaveInfo() const {
        return {SceneObjectSlot::Names(bossSecondPosList), SceneObjectSlot::Names(playerSecondPosList),
                SceneObjectSlot::Names(effectObjList), weatherInfo.SaveInfo()};
    }
};

} // namespace game
