/*
 * Declares an event whose field list names the day index, the reward, the result and a text.
 */
#pragma once
// Fired when a sign-in reward was taken, or could not be taken.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// A backslash joins each row to the next, so a // comment placed between rows would swallow the
// rows after it.
#define GAME_DBSINGNINRECEIVEREWARDEVENT_FIELDS(X)                                                           \
    X(Keep, int, DayIndex)                                                                                   \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, GetRewardFormData)                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBSingninReceiveRewardEvent : public DBResponseEvent {
    // The quoted name repeats the class spelling, "Singnin" included, so a rename has to change
    // both.
    FW_GAME_EVENT(DBSingninReceiveRewardEvent, "DBSingninReceiveRewardEvent",
                  GAME_DBSINGNINRECEIVEREWARDEVENT_FIELDS)
};

} // namespace game
