#pragma once
// A request to make another hero entity the main role (nothing sends it yet).
#include "framework/GameEventDecl.h"

#define GAME_BATTLEROLECHANGEMAINREQUESTEVENTARGS_FIELDS(X)                                                  \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, RoleEntityId)

namespace game {

class BattleRoleChangeMainRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleChangeMainRequestEventArgs, "GameMain.BattleRoleChangeMainRequestEventArgs",
                  GAME_BATTLEROLECHANGEMAINREQUESTEVENTARGS_FIELDS)
};

} // namespace game
