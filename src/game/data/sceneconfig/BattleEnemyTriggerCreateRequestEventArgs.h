#pragma once
// The squad walked into a scene trigger: the enemy manager starts a trigger wave for it, each enemy
// of the wave taking one entry of BornInfoList chosen at random.
#include <string>

#include "framework/GameEventDecl.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"

// TriggerPoint: the trigger's object name. BornInfoList: the trigger's own entry list, shared with it;
// the pool drops the pointer and leaves the list as it is.
#define GAME_BATTLEENEMYTRIGGERCREATEREQUESTEVENTARGS_FIELDS(X)                                              \
    X(Reset, const std::string&, TriggerPoint)                                                               \
    X(Reset, MonsterBornRelatedInfoList, BornInfoList)

namespace game {

class BattleEnemyTriggerCreateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleEnemyTriggerCreateRequestEventArgs,
                  "GameMain.BattleEnemyTriggerCreateRequestEventArgs",
                  GAME_BATTLEENEMYTRIGGERCREATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
