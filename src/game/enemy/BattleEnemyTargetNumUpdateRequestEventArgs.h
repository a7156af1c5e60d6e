#pragma once
// Changes the battle's number of enemies to defeat: `ChangeNumber` is added to the enemy manager's
// target count (a split adds 2, a summon the number summoned).
#include "framework/GameEventDecl.h"

#define GAME_BATTLEENEMYTARGETNUMUPDATEREQUESTEVENTARGS_FIELDS(X) X(Keep, int, ChangeNumber)

namespace game {

class BattleEnemyTargetNumUpdateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyTargetNumUpdateRequestEventArgs,
                  "GameMain.BattleEnemyTargetNumUpdateRequestEventArgs",
                  GAME_BATTLEENEMYTARGETNUMUPDATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
