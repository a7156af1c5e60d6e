#pragma once
// The kills of a finished battle by enemy type, for the task counts.
#include "engine/core/OrderedMap.h"
#include "framework/GameEventDecl.h"
#include "game/enemy/EnemyType.h"
#include <any>
#include <vector>

namespace game {
// Kills by enemy type, in the order the types were first killed.
using KillEnemyCounts = engine::OrderedMap<EnemyType, int>;
} // namespace game

#define GAME_STATISTICSENEMYEVENT_FIELDS(X)                                                                  \
    X(Keep, KillEnemyCounts, KillEnemyDic)                                                                   \
    X(Keep, const std::vector<std::any>&, ParamList)

namespace game {

class StatisticsEnemyEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(StatisticsEnemyEvent, "GameMain.StatisticsEnemyEvent", GAME_STATISTICSENEMYEVENT_FIELDS)
};

} // namespace game
