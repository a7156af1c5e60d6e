#pragma once
// A hero composes: its compose level before and after and the compose heroes it took in (nothing fires
// it yet; the battle interface shows it).
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"
#include "game/battle/BattleRoleCompose.h"

#define GAME_BATTLEROLECOMPOSEREQUESTEVENTARGS_FIELDS(X)                                                     \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, ComposeLevelBefore)                                                                         \
    X(Keep, int, ComposeLevelAfter)                                                                          \
    X(Keep, const std::vector<BattleRoleComposeInfo>&, RemovedRoleComposeInfoList)                           \
    X(Keep, const engine::Vector3&, BornPos)

namespace game {

class BattleRoleComposeRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleComposeRequestEventArgs, "GameMain.BattleRoleComposeRequestEventArgs",
                  GAME_BATTLEROLECOMPOSEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
