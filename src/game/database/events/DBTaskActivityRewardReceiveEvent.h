/*
 * Declares an event that reports a reward and its outcome for one Index, a plain int with no range
 * check here.
 */
#pragma once
// Fired when an activity reward was taken, or refused.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// FW_GAME_EVENT below gets this macro by name and the rows expand there, so the list has to be
// defined above the class.
#define GAME_DBTASKACTIVITYREWARDRECEIVEEVENT_FIELDS(X)                                                      \
    X(Keep, int, Index)                                                                                      \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, GetRewardFormData)                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBTaskActivityRewardReceiveEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBTaskActivityRewardReceiveEvent, "DBTaskActivityRewardReceiveEvent",
                  GAME_DBTASKACTIVITYREWARDRECEIVEEVENT_FIELDS)
};

} // namespace game
