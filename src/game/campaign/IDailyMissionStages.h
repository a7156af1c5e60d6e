#pragma once
// The daily-mission stage a daily battle plays, as the battle reads it. The daily-mission manager
// implements it; without one there is no stage (an empty record).
#include "game/base/SingleImplementation.h"
#include "game/campaign/VODailyMissionStageInfo.h"

namespace game {

class IDailyMissionStages : public SingleImplementation<IDailyMissionStages> {
public:
    virtual ~IDailyMissionStages() = default;

    // The stage chosen for the current or last daily-mission battle.
    virtual const VODailyMissionStageInfo& CurrentDailyMissionStage() const = 0;

protected:
    IDailyMissionStages() : SingleImplementation(this) {}
};

} // namespace game
