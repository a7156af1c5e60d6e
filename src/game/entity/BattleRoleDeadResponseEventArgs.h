#pragma once
// A hero entity died: the role group opens the revive offer or, with no revive left, ends the
// hero side.
#include "framework/GameEventDecl.h"

#define GAME_BATTLEROLEDEADRESPONSEEVENTARGS_FIELDS(X)                                                       \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, RoleEntityId)                                                                               \
    X(Keep, int, ComposeLevel)

namespace game {

class BattleRoleDeadResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleDeadResponseEventArgs, "GameMain.BattleRoleDeadResponseEventArgs",
                  GAME_BATTLEROLEDEADRESPONSEEVENTARGS_FIELDS)
};

} // namespace game
