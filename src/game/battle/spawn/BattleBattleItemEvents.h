#pragma once
// The battle items' requests: a dead enemy of a mode with battle items asks for its drop (MonsterId its
// monster row, Position where it died), and an item the squad walked into asks for its effect.
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLEBATTLEITEMDROPREQUESTEVENTARGS_FIELDS(X)                                                  \
    X(Keep, int, MonsterId)                                                                                  \
    X(Keep, const engine::Vector3&, Position)

#define GAME_BATTLEBATTLEITEMVALIDREQUESTEVENTARGS_FIELDS(X) X(Reset, int, BattleItemId)

namespace game {

class BattleBattleItemDropRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleBattleItemDropRequestEventArgs, "GameMain.BattleBattleItemDropRequestEventArgs",
                  GAME_BATTLEBATTLEITEMDROPREQUESTEVENTARGS_FIELDS)
};

class BattleBattleItemValidRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleBattleItemValidRequestEventArgs, "GameMain.BattleBattleItemValidRequestEventArgs",
                  GAME_BATTLEBATTLEITEMVALIDREQUESTEVENTARGS_FIELDS)
};

} // namespace game
