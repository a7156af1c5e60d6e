/*
 * Reports a chapter unlock by its int Chapter value, with the outcome and text held in the
 * DBResponseEvent part of the object.
 */
#pragma once
// Fired when a chapter was unlocked.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

#define GAME_DBCHAPTERUNLOCKEVENT_FIELDS(X)                                                                  \
    X(Keep, int, Chapter)                                                                                    \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

// The body is just the macro call, so a new member is added to the field list above.
class DBChapterUnlockEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBChapterUnlockEvent, "DBChapterUnlockEvent", GAME_DBCHAPTERUNLOCKEVENT_FIELDS)
};

} // namespace game
