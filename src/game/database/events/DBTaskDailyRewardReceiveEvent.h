/*
 * Declares an event that names a task by both its type and its id, next to the reward and the
 * outcome.
 */
#pragma once
// Fired when a daily or weekly task reward was taken.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// TaskType and TaskId are both int, so the compiler cannot notice if the two are swapped. Handlers
// that serve daily and weekly tasks alike need TaskType to tell which one was paid.
#define GAME_DBTASKDAILYREWARDRECEIVEEVENT_FIELDS(X)                                                         \
    X(Keep, int, TaskType)                                                                                   \
    X(Keep, int, TaskId)                                                                                     \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, GetRewardFormData)                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBTaskDailyRewardReceiveEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBTaskDailyRewardReceiveEvent, "DBTaskDailyRewardReceiveEvent",
                  GAME_DBTASKDAILYREWARDRECEIVEEVENT_FIELDS)
};

} // namespace game
