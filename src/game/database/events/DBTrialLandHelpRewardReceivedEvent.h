/*
 * Declares an event that hands over one shared reward object and lists no result code.
 */
#pragma once
// Fired when a trial-land help reward was bought.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>

// The field is called Reward here but DailyReward in the daily event, so handlers for the two
// cannot share code by field name.
#define GAME_DBTRIALLANDHELPREWARDRECEIVEDEVENT_FIELDS(X)                                                    \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Reward)

namespace game {

class DBTrialLandHelpRewardReceivedEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBTrialLandHelpRewardReceivedEvent, "DBTrialLandHelpRewardReceivedEvent",
                  GAME_DBTRIALLANDHELPREWARDRECEIVEDEVENT_FIELDS)
};

} // namespace game
