#pragma once
// A scene trigger clears the enemies on one side of its clear point: ClearDirection 0 those whose z is
// at least the start's, 1 at most, 2 x at most, 3 x at least. ClearType 1 hides them as a clean-up; any
// other value kills them.
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLEENEMYCLEARBYDIRECTIONREQUESTEVENTARGS_FIELDS(X)                                           \
    X(Keep, const engine::Vector3&, StartPoint)                                                              \
    X(Keep, int, ClearDirection)                                                                             \
    X(Keep, int, ClearType)

namespace game {

class BattleEnemyClearByDirectionRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyClearByDirectionRequestEventArgs,
                  "GameMain.BattleEnemyClearByDirectionRequestEventArgs",
                  GAME_BATTLEENEMYCLEARBYDIRECTIONREQUESTEVENTARGS_FIELDS)
};

} // namespace game
