/*
 * Declares the event that tells listeners which stage was passed and how that change ended; its
 * members come from the field list given to FW_GAME_EVENT.
 */
#pragma once
// Fired when a stage was passed.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// Keep rows belong to this event itself; Base rows name members that DBResponseEvent already
// declares.
#define GAME_DBCHAPTERSTAGEPASSEVENT_FIELDS(X)                                                               \
    X(Keep, int, StageId)                                                                                    \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBChapterStagePassEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBChapterStagePassEvent, "DBChapterStagePassEvent", GAME_DBCHAPTERSTAGEPASSEVENT_FIELDS)
};

} // namespace game
