/*
 * Declares an event whose payload is written once, as a field list macro, and turned into the
 * event's members by FW_GAME_EVENT.
 */
#pragma once
// A compose parachute landed: a compose hero may stand there (nothing handles it yet).
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"
#include "game/heroes/VONewRoleInfo.h"

// All four fields are marked Keep, so going back to the pool does not empty them as it does Empty
// fields; the VONewRoleInfo.h include is there for WeaponInfo's type.
#define GAME_BATTLEROLECOMPOSEENTITYCREATEREQUESTEVENTARGS_FIELDS(X)                                         \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, ComposeLevel)                                                                               \
    X(Keep, const engine::Vector3&, BornPos)                                                                 \
    X(Keep, const VONewWeaponInfo&, WeaponInfo)

namespace game {

class BattleRoleComposeEntityCreateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleComposeEntityCreateRequestEventArgs,
                  "GameMain.BattleRoleComposeEntityCreateRequestEventArgs",
                  GAME_BATTLEROLECOMPOSEENTITYCREATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
