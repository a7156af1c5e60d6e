#pragma once
// View record of one daily mission (daily dungeon) for the forms: its table row, the day's challenge
// counts and its stages. A snapshot: built anew on every request.
#include <string>
#include <vector>

#include "game/campaign/DailyMissionType.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

struct VODailyMissionInfo {
    int ID = 0;
    int Type = 0;
    std::string Name;
    std::string ItemIcon;
    std::string ZhibiaoIcon;
    // 2 never opens, 1 open at the player's level, 0 not yet.
    int State = 0;
    std::vector<int> StageList;
    int SweepTimes = 0;
    int MaxSweepTimes = 0;
    int AdsSweepTimes = 0;
    int UnlockPlayerLevel = 0;
    std::string UnlockStageStr;
    std::vector<int> BuyPriceList;
    // The row's rewards as item cells.
    std::vector<VOUIItemInfo> RewardList;
    std::vector<VODailyMissionStageInfo> DailyMissionStageInfoList;
};

} // namespace game
