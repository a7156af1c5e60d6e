#pragma once
// The part of a scene configuration every battle mode has: the battle scene, the camera placement, the
// look, the boss fight, the squad's start points, the trigger waves, the hidden models, the spawn
// groups and the air-drop points. Almost every value is the exact name of an object of the scene.
#include <string>
#include <vector>

#include "game/data/CameraPosType.h"
#include "game/data/sceneconfig/SaveBossWarInfo.h"
#include "game/data/sceneconfig/SaveMonsterBornInfo.h"
#include "game/data/sceneconfig/WeatherInfo.h"

namespace game {

class SaveBaseConfigInfo {
public:
    // The id the record was authored for; the game finds records by their file name instead.
    int SceneConfigId = 0;
    std::string sceneName;
    CameraPosType cameraPosType = CameraPosType::BACK;
    std::string guidPointName;
    WeatherInfo weatherInfo;
    bool isBossWar = false;
    SaveBossWarInfo bossWarInfo;
    std::vector<std::string> playerBornPosNameList;
    int stageTriggerNum = 2;
    std::vector<std::string> triggerNameList;
    std::vector<std::string> modeNameList;
    std::vector<SaveMonsterBornInfo> bornInfoList;
    std::vector<std::string> airDropPointNameList;

    template <class V> void Visit(V& v) {
        v("SceneConfigId", SceneConfigId);
        v("sceneName", sceneName);
        v("cameraPosType", cameraPosType);
        v("guidPointName", guidPointName);
        v("weatherInfo", weatherInfo);
        v("isBossWar", isBossWar);
        v("bossWarInfo", bossWarInfo);
        v("playerBornPosNameList", playerBornPosNameList);
        v("stageTriggerNum", stageTriggerNum);
        v("triggerNameList", triggerNameList);
        v("modeNameList", modeNameList);
        v("bornInfoList", bornInfoList);
        v("airDropPointNameList", airDropPointNameList);
    }
    bool operator==(const SaveBaseConfigInfo&) const = default;
};

} // namespace game
