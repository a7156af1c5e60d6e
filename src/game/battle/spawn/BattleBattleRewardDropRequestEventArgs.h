#pragma once
// An enemy manager asks the battle reward manager for the drop of a dead monster: MonsterId is its
// monster row, Position where it died, Type 0 the normal drop, 1 the special reward (any other value
// drops nothing).
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLEBATTLEREWARDDROPREQUESTEVENTARGS_FIELDS(X)                                                \
    X(Keep, int, MonsterId)                                                                                  \
    X(Keep, const engine::Vector3&, Position)                                                                \
    X(Keep, int, Type)

namespace game {

class BattleBattleRewardDropRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleBattleRewardDropRequestEventArgs, "GameMain.BattleBattleRewardDropRequestEventArgs",
                  GAME_BATTLEBATTLEREWARDDROPREQUESTEVENTARGS_FIELDS)
};

} // namespace game
