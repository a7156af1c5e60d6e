/*
 * Delivers the collected offline reward in the same shape as DBOffLineRewardHangupEvent but as a
 * separate type, so listeners can handle the two apart.
 */
#pragma once
// Fired when the offline reward was taken.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// A shared_ptr is null until it is set, so a listener should check Reward before reading it, above
// all when ResponseResult is FAILURE.
#define GAME_DBOFFLINEREWARDRECEIVEEVENT_FIELDS(X)                                                           \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Reward)                                                \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBOffLineRewardReceiveEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBOffLineRewardReceiveEvent, "DBOffLineRewardReceiveEvent",
                  GAME_DBOFFLINEREWARDRECEIVEEVENT_FIELDS)
};

} // namespace game
