/*
 * Delivers the rewards of a fast hang-up as form data, with the inherited result and message
 * beside them.
 */
#pragma once
// Fired when a fast hang-up paid out.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// Reward is shared, not copied: listeners that keep the pointer hold the same object, so a change
// made through one of them is seen by the others.
#define GAME_DBOFFLINEREWARDHANGUPEVENT_FIELDS(X)                                                            \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Reward)                                                \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBOffLineRewardHangupEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBOffLineRewardHangupEvent, "DBOffLineRewardHangupEvent",
                  GAME_DBOFFLINEREWARDHANGUPEVENT_FIELDS)
};

} // namespace game
