#pragma once
// The boss fight of a stage: the boss's spawn group (first entry), where the squad is moved when the
// boss enters, the models that close the arena, the fight's look, and the boss's second state.
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveBossChangeInfo.h"
#include "game/data/sceneconfig/WeatherInfo.h"

namespace game {

class SaveBossWarInfo {
public:
    std::vector<std::string> bossBornPosNameList;
    std::vector<std::string> transferPosNameList;
    std::vector<std::string> closeIntersectionNameList;
    WeatherInfo weatherInfo;
    SaveBossChangeInfo bossChangeStateInfo;

    template <class V> void Visit(V& v) {
        v("bossBornPosNameList", bossBornPosNameList);
        v("transferPosNameList", transferPosNameList);
        v("closeIntersectionNameList", closeIntersectionNameList);
        v("weatherInfo", weatherInfo);
        v("bossChangeStateInfo", bossChangeStateInfo);
    }
    bool operator==(const SaveBossWarInfo&) const = default;
};

} // namespace game
