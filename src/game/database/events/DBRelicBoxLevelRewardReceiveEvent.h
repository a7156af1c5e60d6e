/*
 * Passes the reward data of a claimed relic-box level to listeners.
 */
#pragma once
// Fired when a relic-box level reward was taken.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include <memory>

#define GAME_DBRELICBOXLEVELREWARDRECEIVEEVENT_FIELDS(X)                                                     \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Reward)

namespace game {

// Deriving straight from GameEventArgs leaves no ResponseResult to test, and no listed field names
// the level.
class DBRelicBoxLevelRewardReceiveEvent : public fw::GameEventArgs {
    FW_GAME_EVENT(DBRelicBoxLevelRewardReceiveEvent, "DBRelicBoxLevelRewardReceiveEvent",
                  GAME_DBRELICBOXLEVELREWARDRECEIVEEVENT_FIELDS)
};

} // namespace game
