#pragma once
// An enemy died (Type 0 an ordinary death, 1 the death of the special boss monster). The one event
// delivered at once: the enemy managers count the kill and may end the battle inside the dying enemy's
// call.
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLEENEMYDEADRESPONSEEVENTARGS_FIELDS(X)                                                      \
    X(Keep, int, EnemyEntityId)                                                                              \
    X(Keep, const engine::Vector3&, EnemyDeadPos)                                                            \
    X(Keep, int, Type)

namespace game {

class BattleEnemyDeadResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyDeadResponseEventArgs, "GameMain.BattleEnemyDeadResponseEventArgs",
                  GAME_BATTLEENEMYDEADRESPONSEEVENTARGS_FIELDS)
};

} // namespace game
