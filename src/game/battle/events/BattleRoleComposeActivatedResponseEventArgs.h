#pragma once
// The squad touched a compose hero: its hero, compose level, where it was touched and the entity's id.
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLEROLECOMPOSEACTIVATEDRESPONSEEVENTARGS_FIELDS(X)                                           \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, ComposeLevel)                                                                               \
    X(Keep, const engine::Vector3&, BornPos)                                                                 \
    X(Keep, int, RoleComposeEntityId)

namespace game {

class BattleRoleComposeActivatedResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleComposeActivatedResponseEventArgs,
                  "GameMain.BattleRoleComposeActivatedResponseEventArgs",
                  GAME_BATTLEROLECOMPOSEACTIVATEDRESPONSEEVENTARGS_FIELDS)
};

} // namespace game
