/*
 * Declares an event from a single list of fields, which FW_GAME_EVENT receives by name. A listener
 * must check ResponseResult to tell a finished advertisement from a failed one, whatever the class
 * name suggests.
 */
#pragma once
// Fired when an advertisement finished (success) or failed.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// The type is written game::AdType because the field bears the same name.
#define GAME_DBADVIDEOPLAYSUCCESSEVENT_FIELDS(X)                                                             \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, game::AdType, AdType)                                                                            \
    X(Keep, int, AdPos)                                                                                      \
    X(Base, std::string, Message)

namespace game {

class DBAdVideoPlaySuccessEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBAdVideoPlaySuccessEvent, "DBAdVideoPlaySuccessEvent",
                  GAME_DBADVIDEOPLAYSUCCESSEVENT_FIELDS)
};

} // namespace game
