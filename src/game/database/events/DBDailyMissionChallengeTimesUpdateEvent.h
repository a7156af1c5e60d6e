/*
 * Pairs a daily mission's id with a challenge count and a purchase flag, and adds the result and
 * message inherited from DBResponseEvent.
 */
#pragma once
// Fired when declared for the daily-mission forms; nothing fires it yet.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// IsBuy travels beside ChallengeTimes, so a listener can tell a purchase from other updates
// without comparing counts. The id is spelled DailyMissionID here but DailyMissionId in
// DBDailyMissionSwipeEvent.
#define GAME_DBDAILYMISSIONCHALLENGETIMESUPDATEEVENT_FIELDS(X)                                               \
    X(Keep, int, DailyMissionID)                                                                             \
    X(Keep, int, ChallengeTimes)                                                                             \
    X(Keep, bool, IsBuy)                                                                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBDailyMissionChallengeTimesUpdateEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBDailyMissionChallengeTimesUpdateEvent, "DBDailyMissionChallengeTimesUpdateEvent",
                  GAME_DBDAILYMISSIONCHALLENGETIMESUPDATEEVENT_FIELDS)
};

} // namespace game
