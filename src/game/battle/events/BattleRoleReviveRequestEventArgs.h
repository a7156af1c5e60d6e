#pragma once
// The player paid for a revive: the role group shows the squad again at RevivePosition.
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLEROLEREVIVEREQUESTEVENTARGS_FIELDS(X)                                                      \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, const engine::Vector3&, RevivePosition)

namespace game {

class BattleRoleReviveRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleReviveRequestEventArgs, "GameMain.BattleRoleReviveRequestEventArgs",
                  GAME_BATTLEROLEREVIVEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
