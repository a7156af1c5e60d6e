/*
 * Declares an event with a result, an id, the reward data and two flags; it lists no message.
 */
#pragma once
// Fired when pass rewards were collected.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>

// Copies of the Reward pointer share one object, so a change made through one is seen through the
// others. A type with a bare comma cannot stand in a row, as the preprocessor would split it.
#define GAME_DBBATTLEPASSCOLLECTREWARDEVENT_FIELDS(X)                                                        \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, int, BattleId)                                                                                   \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Reward)                                                \
    X(Keep, bool, Normal)                                                                                    \
    X(Keep, bool, Vip)

namespace game {

class DBBattlePassCollectRewardEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBBattlePassCollectRewardEvent, "DBBattlePassCollectRewardEvent",
                  GAME_DBBATTLEPASSCOLLECTREWARDEVENT_FIELDS)
};

} // namespace game
