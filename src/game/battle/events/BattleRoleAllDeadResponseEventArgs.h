#pragma once
// The hero side is all dead and no revive is taken: the mode ends the battle.
#include "framework/GameEventDecl.h"

namespace game {

class BattleRoleAllDeadResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleAllDeadResponseEventArgs, "GameMain.BattleRoleAllDeadResponseEventArgs",
                  FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
