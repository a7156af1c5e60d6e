#pragma once
// Fired when a relic box was opened, or refused (no data).
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>

#define GAME_DBRELICBOXOPENEVENT_FIELDS(X)                                                                   \
    X(Keep, std::shared_ptr<VORelicGetPopupInfo>, RelicPopupData)                                            \
    X(Base, DBResponseResultEnum, ResponseResult)

namespace game {

class DBRelicBoxOpenEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRelicBoxOpenEvent, "DBRelicBoxOpenEvent", GAME_DBRELICBOXOPENEVENT_FIELDS)
};

} // namespace game
