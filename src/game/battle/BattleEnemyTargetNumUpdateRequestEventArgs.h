#pragma once
// Changes the battle's number of enemies to defeat by `Delta`.
#include "framework/GameEventDecl.h"

#define GAME_BATTLEENEMYTARGETNUMUPDATEREQUESTEVENTARGS_FIELDS(X) X(Reset, int, Delta)

namespace game {

class BattleEnemyTargetNumUpdateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyTargetNumUpdateRequestEventArgs,
                  "GameMain.BattleEnemyTargetNumUpdateRequestEventArgs",
                  GAME_BATTLEENEMYTARGETNUMUPDATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
