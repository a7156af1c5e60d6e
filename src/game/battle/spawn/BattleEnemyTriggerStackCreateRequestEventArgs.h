#pragma once
// The squad walked into a stack trigger: the enemy manager creates the trigger's stack (cluster)
// enemies in every entry of BornInfoList, each carrying the entry's cluster settings.
#include <string>
#include <vector>

#include "framework/GameEventDecl.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"

// TriggerPoint: the trigger's object name.
#define GAME_BATTLEENEMYTRIGGERSTACKCREATEREQUESTEVENTARGS_FIELDS(X)                                         \
    X(Reset, const std::string&, TriggerPoint)                                                               \
    X(Reset, std::vector<MonsterBornRelatedInfo>, BornInfoList)

namespace game {

class BattleEnemyTriggerStackCreateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyTriggerStackCreateRequestEventArgs,
                  "GameMain.BattleEnemyTriggerStackCreateRequestEventArgs",
                  GAME_BATTLEENEMYTRIGGERSTACKCREATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
