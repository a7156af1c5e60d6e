#pragma once
// The squad walked into a stack trigger: the enemy manager creates the trigger's stack (cluster)
// enemies in every entry of BornInfoList, each carrying the entry's cluster settings.
#include <string>

#include "framework/GameEventDecl.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"

// TriggerPoint: the trigger's object name. BornInfoList: the trigger's own entry list, shared with it;
// the pool drops the pointer and leaves the list as it is.
#define GAME_BATTLEENEMYTRIGGERSTACKCREATEREQUESTEVENTARGS_FIELDS(X)                                         \
    X(Reset, const std::string&, TriggerPoint)                                                               \
    X(Reset, MonsterBornRelatedInfoList, BornInfoList)

namespace game {

class BattleEnemyTriggerStackCreateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyTriggerStackCreateRequestEventArgs,
                  "GameMain.BattleEnemyTriggerStackCreateRequestEventArgs",
                  GAME_BATTLEENEMYTRIGGERSTACKCREATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
