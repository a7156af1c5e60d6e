#pragma once
// The authoring twin of the boss fight. The models that close the arena are found among the
// descendants of the scene object "碰撞体".
#include <string>
#include <vector>

#include "game/data/sceneconfig/BossChangeStateInfo.h"
#include "game/data/sceneconfig/SaveBossWarInfo.h"
#include "game/data/sceneconfig/SceneObjectSlot.h"

namespace game {

class BossWarInfo {
public:
    static constexpr const char* ColliderRoot = "碰撞体";

    std::vector<SceneObjectSlot> bossBornObjList;
    std::vector<SceneObjectSlot> transferObjList;
    std::vector<SceneObjectSlot> closeIntersectionObjList;
    WeatherInfo weatherInfo;
    BossChangeStateInfo bossChangeStateInfo;

    BossWarInfo() { Init(); }
    void Init() {
        bossBornObjList.clear();
        transferObjList.clear();
        closeIntersectionObjList.clear();
        bossChangeStateInfo = BossChangeStateInfo{};
        weatherInfo = WeatherInfo{};
    }
    // The look is copied, not shared (as in BossChangeStateInfo).
    void LoadInfo(const SaveBossWarInfo& info, const AuthoringScene& scene) {
        Init();
        weatherInfo.LoadInfo(info.weatherInfo);
        bossChangeStateInfo.LoadInfo(info.bossChangeStateInfo, scene);
        SceneObjectSlot::Fill(bossBornObjList, scene, info.bossBornPosNameList);
        SceneObjectSlot::Fill(transferObjList, scene, info.transferPosNameList);
        for (const std::string& name : info.closeIntersectionNameList)
            closeIntersectionObjList.emplace_back(scene.FindUnder(ColliderRoot, name), name);
    }
    SaveBossWarInfo SaveInfo() const {
        return {SceneObjectSlot::Names(bossBornObjList), SceneObjectSlot::Names(transferObjList),
                SceneObjectSlot::Names(closeIntersectionObjList), weatherInfo.SaveInfo(),
                bossChangeStateInfo.SaveInfo()};
    }
};

} // namespace game
