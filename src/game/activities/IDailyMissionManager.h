#pragma once
// What the daily dungeons answer and do for the menu, the forms and the battles, in the order of their
// slots.
#include <vector>

#include "game/activities/VODailyMissionInfo.h"

namespace game {

class IDailyMissionManager {
public:
    virtual ~IDailyMissionManager() = default;

    virtual void Init() = 0;
    virtual void RefreshTimes() = 0;
    virtual void EnterDailyMissionBattle(int missionId, int stageId) = 0;
    virtual bool SwipeDailyMissionStage(int stageId) = 0;
    virtual std::vector<VODailyMissionInfo> GetDailyMissionInfoList() const = 0;
    virtual VODailyMissionInfo GetDailyMissionInfo(int id) const = 0;
    virtual void StagePass(int dailyMissionId, int stageId) = 0;

protected:
    IDailyMissionManager() = default;
    IDailyMissionManager(const IDailyMissionManager&) = default;
    IDailyMissionManager& operator=(const IDailyMissionManager&) = default;
};

} // namespace game
