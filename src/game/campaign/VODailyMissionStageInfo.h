#pragma once
// View record of one daily-mission stage: the stage that a daily-mission battle plays.
#include <string>
#include <vector>

#include "game/campaign/DailyMissionType.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

struct VODailyMissionStageInfo {
    int StageId = 0;
    // 0 locked, 1 open and not yet won, 2 won.
    int State = 0;
    DailyMissionType StageMode = DailyMissionType::NONE;
    int DailyMissionId = 0;
    int Order = 0;
    int UnlockPlayerLevel = 0;
    std::string UnlockStageStr;
    std::vector<int> BattleIdList;
    std::vector<int> SceneConfigIdList;
    std::vector<int> MonsterInfo;
    std::vector<std::vector<int>> VIPRewards;
    // The stage's rewards as item cells.
    std::vector<VOUIItemInfo> StageRewards;
    std::vector<int> RecommendRole;
    int EndAdSwitch = 0;
    int RecommendBattle = 0;
};

} // namespace game
