#pragma once
// One daily mission ("DailyMission" module).
#include "game/database/DBTypes.h"

namespace game {

class DBDailyMissionInfo {
public:
    int id = 0;
    // Stages of the mission already passed; only these can be swept.
    DBList<int> stageList;
    // Challenges left today, challenges by advertisement left today, and the daily challenges with
    // the VIP bonus.
    int sweepTimes = 0;
    int adsSweepTimes = 0;
    int maxSweepTimes = 0;

    template <class V> void Visit(V& v) {
        v("id", id);
        v("stageList", stageList);
        v("sweepTimes", sweepTimes);
        v("adsSweepTimes", adsSweepTimes);
        v("maxSweepTimes", maxSweepTimes);
    }
};

} // namespace game
