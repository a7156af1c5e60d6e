#pragma once
// Asks the current enemy manager to create one enemy from `EnemyData`: placed by the manager when
// `IsAutoCreate` (the debug monster creator), else at the data's own position (a splitting monster's
// children). The request shares the data object; it never copies it.
#include <memory>

#include "framework/GameEventDecl.h"
#include "game/enemy/EnemyData.h"

#define GAME_BATTLEENEMYCREATEREQUESTEVENTARGS_FIELDS(X)                                                     \
    X(Reset, std::shared_ptr<game::EnemyData>, EnemyData)                                                    \
    X(Keep, bool, IsAutoCreate)

namespace game {

class BattleEnemyCreateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyCreateRequestEventArgs, "GameMain.BattleEnemyCreateRequestEventArgs",
                  GAME_BATTLEENEMYCREATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
