#pragma once
// The boss's second state: where the boss and the squad are moved, the effects that start, and the
// look applied once the change is over.
#include <string>
#include <vector>

#include "game/data/sceneconfig/WeatherInfo.h"

namespace game {

class SaveBossChangeInfo {
public:
    std::vector<std::string> bossSecondPosNameList;
    std::vector<std::string> playerSecondPosNameList;
    std::vector<std::string> effectObjNameList;
    WeatherInfo weatherInfo;

    template <class V> void Visit(V& v) {
        v("bossSecondPosNameList", bossSecondPosNameList);
        v("playerSecondPosNameList", playerSecondPosNameList);
        v("effectObjNameList", effectObjNameList);
        v("weatherInfo", weatherInfo);
    }
    bool operator==(const SaveBossChangeInfo&) const = default;
};

} // namespace game
