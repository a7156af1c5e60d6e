#pragma once
// A hero freed on the battlefield joins as an entity of its own (the role group shows it; the battle
// UI shows its bar).
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"
#include "game/heroes/VONewRoleInfo.h"

#define GAME_BATTLEROLECREATEREQUESTEVENTARGS_FIELDS(X)                                                      \
    X(Keep, const VONewRoleInfo&, RoleInfo)                                                                  \
    X(Keep, const engine::Vector3&, BornPos)                                                                 \
    X(Keep, int, ComposeLevel)                                                                               \
    X(Keep, int, CreateType)

namespace game {

class BattleRoleCreateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleCreateRequestEventArgs, "GameMain.BattleRoleCreateRequestEventArgs",
                  GAME_BATTLEROLECREATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
