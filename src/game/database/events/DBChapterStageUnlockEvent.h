/*
 * Carries the id of an unlocked stage together with the inherited result and message, so a
 * listener can tell a completed unlock from one that failed.
 */
#pragma once
// Fired when a stage was unlocked.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// StageId is the one value this event adds; the Base rows reuse members of DBResponseEvent.
#define GAME_DBCHAPTERSTAGEUNLOCKEVENT_FIELDS(X)                                                             \
    X(Keep, int, StageId)                                                                                    \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBChapterStageUnlockEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBChapterStageUnlockEvent, "DBChapterStageUnlockEvent",
                  GAME_DBCHAPTERSTAGEUNLOCKEVENT_FIELDS)
};

} // namespace game
