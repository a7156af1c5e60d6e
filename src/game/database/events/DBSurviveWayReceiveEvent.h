/*
 * Declares an event that carries a shared reward object along with the result code.
 */
#pragma once
// Fired when a survive-way task or page reward was taken.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>

// The shared_ptr keeps the reward alive for as long as a holder has a copy, and its type allows an
// empty pointer.
#define GAME_DBSURVIVEWAYRECEIVEEVENT_FIELDS(X)                                                              \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Reward)                                                \
    X(Base, DBResponseResultEnum, ResponseResult)

namespace game {

class DBSurviveWayReceiveEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBSurviveWayReceiveEvent, "DBSurviveWayReceiveEvent", GAME_DBSURVIVEWAYRECEIVEEVENT_FIELDS)
};

} // namespace game
