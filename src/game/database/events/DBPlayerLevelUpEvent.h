/*
 * Describes a level-up as a span from the old level to the new one plus a list of rewards, with
 * the inherited result and message.
 */
#pragma once
// Fired when the player levelled up.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <vector>

// With both levels present, one event can describe a jump: 4 to 7 is three levels gained. The
// vector holds pointers, so copying it shares the reward objects.
#define GAME_DBPLAYERLEVELUPEVENT_FIELDS(X)                                                                  \
    X(Keep, int, OriginPlayerLevel)                                                                          \
    X(Keep, int, CurrentPlayerLevel)                                                                         \
    X(Keep, std::vector<std::shared_ptr<VOPlayerUpgradeReward>>, Rewards)                                    \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBPlayerLevelUpEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBPlayerLevelUpEvent, "DBPlayerLevelUpEvent", GAME_DBPLAYERLEVELUPEVENT_FIELDS)
};

} // namespace game
