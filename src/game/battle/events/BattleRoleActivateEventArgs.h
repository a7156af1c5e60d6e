#pragma once
// A hero became active (nothing sends it yet).
#include "framework/GameEventDecl.h"

#define GAME_BATTLEROLEACTIVATEEVENTARGS_FIELDS(X) X(Keep, int, RoleId)

namespace game {

class BattleRoleActivateEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleActivateEventArgs, "GameMain.BattleRoleActivateEventArgs",
                  GAME_BATTLEROLEACTIVATEEVENTARGS_FIELDS)
};

} // namespace game
