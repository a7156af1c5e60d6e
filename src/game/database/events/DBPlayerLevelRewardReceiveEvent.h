/*
 * Ties a player-level reward to its level and carries the reward data to show, or the text when
 * the claim was refused.
 */
#pragma once
// Fired when a player-level reward was taken or refused.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// Pooled events keep old values, so a refusal that leaves GetRewardFormData unset may still carry
// the reward of an earlier event; test ResponseResult before showing it.
#define GAME_DBPLAYERLEVELREWARDRECEIVEEVENT_FIELDS(X)                                                       \
    X(Keep, int, PlayerLevel)                                                                                \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, GetRewardFormData)                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBPlayerLevelRewardReceiveEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBPlayerLevelRewardReceiveEvent, "DBPlayerLevelRewardReceiveEvent",
                  GAME_DBPLAYERLEVELREWARDRECEIVEEVENT_FIELDS)
};

} // namespace game
