#pragma once
// The main role has changed: the battle camera follows the main hero again.
#include "framework/GameEventDecl.h"

namespace game {

class BattleRoleChangeMainResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleChangeMainResponseEventArgs, "GameMain.BattleRoleChangeMainResponseEventArgs",
                  FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
