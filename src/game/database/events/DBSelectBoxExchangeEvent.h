/*
 * Declares an event that pairs a result code with a shared reward object.
 */
#pragma once
// Fired when a choice box was opened, or refused.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>

// Reward is a shared_ptr, so copies of the pointer refer to one object, and a change made through
// one holder is seen by the others.
#define GAME_DBSELECTBOXEXCHANGEEVENT_FIELDS(X)                                                              \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Reward)

namespace game {

class DBSelectBoxExchangeEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBSelectBoxExchangeEvent, "DBSelectBoxExchangeEvent", GAME_DBSELECTBOXEXCHANGEEVENT_FIELDS)
};

} // namespace game
