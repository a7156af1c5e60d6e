#pragma once
// Asks the current enemy manager to create `Count` enemies from `Data`.
#include <memory>

#include "framework/GameEventDecl.h"
#include "game/enemy/EnemyData.h"

#define GAME_BATTLEENEMYCREATEREQUESTEVENTARGS_FIELDS(X)                                                     \
    X(Reset, std::shared_ptr<EnemyData>, Data)                                                               \
    X(Reset, int, Count)

namespace game {

class BattleEnemyCreateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyCreateRequestEventArgs, "GameMain.BattleEnemyCreateRequestEventArgs",
                  GAME_BATTLEENEMYCREATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
