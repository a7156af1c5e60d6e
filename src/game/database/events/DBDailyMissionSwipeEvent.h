/*
 * Tells listeners which stage of which daily mission was swept and hands them the reward data to
 * show, along with the outcome of the change.
 */
#pragma once
// Fired when a daily-mission stage was swept.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// CommonGetRewardFormData is just forward-declared in DBEventPayloads.h. Holding and copying the
// shared_ptr works with that, but code that reads the rewards must include the full definition of
// the class.
#define GAME_DBDAILYMISSIONSWIPEEVENT_FIELDS(X)                                                              \
    X(Keep, int, DailyMissionId)                                                                             \
    X(Keep, int, StageId)                                                                                    \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, GetRewardFormData)                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBDailyMissionSwipeEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBDailyMissionSwipeEvent, "DBDailyMissionSwipeEvent", GAME_DBDAILYMISSIONSWIPEEVENT_FIELDS)
};

} // namespace game
