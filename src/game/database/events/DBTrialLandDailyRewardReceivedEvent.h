/*
 * Declares an event whose only listed field is the shared reward object.
 */
#pragma once
// Fired when trial-land daily rewards were taken.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>

// The list has no ResponseResult or Message row, unlike most reward events beside it, so the
// reward is all it names.
#define GAME_DBTRIALLANDDAILYREWARDRECEIVEDEVENT_FIELDS(X)                                                   \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, DailyReward)

namespace game {

class DBTrialLandDailyRewardReceivedEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBTrialLandDailyRewardReceivedEvent, "DBTrialLandDailyRewardReceivedEvent",
                  GAME_DBTRIALLANDDAILYREWARDRECEIVEDEVENT_FIELDS)
};

} // namespace game
