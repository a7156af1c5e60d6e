/*
 * Declares an event that ties a reward and its outcome to one TaskId.
 */
#pragma once
// Fired when an achievement reward was taken.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// The rows tagged Base are the result and the message, and those tagged Keep are specific to this
// event. A new row needs the same three parts, and the row before it must end in a backslash.
#define GAME_DBTASKACHIEVEREWARDRECEIVEEVENT_FIELDS(X)                                                       \
    X(Keep, int, TaskId)                                                                                     \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, GetRewardFormData)                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBTaskAchieveRewardReceiveEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBTaskAchieveRewardReceiveEvent, "DBTaskAchieveRewardReceiveEvent",
                  GAME_DBTASKACHIEVEREWARDRECEIVEEVENT_FIELDS)
};

} // namespace game
