/*
 * Hands listeners a batch of added relics; it derives from GameEventArgs directly, so
 * DBResponseEvent's result and message are absent.
 */
#pragma once
// Fired when relics were added.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include <vector>

#define GAME_DBRELICADDEVENT_FIELDS(X) X(Keep, std::vector<std::shared_ptr<AddRelicData>>, RelicData)

namespace game {

class DBRelicAddEvent : public fw::GameEventArgs {
    FW_GAME_EVENT(DBRelicAddEvent, "DBRelicAddEvent", GAME_DBRELICADDEVENT_FIELDS)
};

} // namespace game
