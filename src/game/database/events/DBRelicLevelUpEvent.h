#pragma once
// Fired when one or all relics were levelled.
#include "framework/GameEventDecl.h"

namespace game {

class DBRelicLevelUpEvent : public fw::GameEventArgs {
    FW_GAME_EVENT(DBRelicLevelUpEvent, "DBRelicLevelUpEvent", FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
