#pragma once
// The air drop's news over the event pool: a box landed (its drop's uid, where it stands and the landing
// point the manager chose for it), a drop is over (its prop went), and the squad took a prop (no part of
// the game listens).
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"
#include "game/battle/AirDropItemTypeEnum.h"

#define GAME_BATTLEAIRDROPCREATERESPONSEEVENTARGS_FIELDS(X)                                                  \
    X(Keep, int, Uid)                                                                                        \
    X(Keep, const engine::Vector3&, Position)                                                                \
    X(Keep, const engine::Vector3&, DropPoint)

#define GAME_BATTLEAIRDROPREMOVERESPONSEEVENTARGS_FIELDS(X) X(Keep, int, Uid)

#define GAME_BATTLEAIRDROPGETRESPONSEEVENT_FIELDS(X)                                                         \
    X(Keep, AirDropItemTypeEnum, ItemType)                                                                   \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, RoleComposeLev)

namespace game {

class BattleAirDropCreateResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleAirDropCreateResponseEventArgs, "GameMain.BattleAirDropCreateResponseEventArgs",
                  GAME_BATTLEAIRDROPCREATERESPONSEEVENTARGS_FIELDS)
};

class BattleAirDropRemoveResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleAirDropRemoveResponseEventArgs, "GameMain.BattleAirDropRemoveResponseEventArgs",
                  GAME_BATTLEAIRDROPREMOVERESPONSEEVENTARGS_FIELDS)
};

class BattleAirDropGetResponseEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleAirDropGetResponseEvent, "GameMain.BattleAirDropGetResponseEvent",
                  GAME_BATTLEAIRDROPGETRESPONSEEVENT_FIELDS)
};

} // namespace game
