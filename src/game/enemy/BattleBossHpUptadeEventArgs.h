/*
 * Turns one field list into a complete game event class: the X-macro names each field's type and
 * the class body hands that list to FW_GAME_EVENT. A new value therefore goes into the list alone,
 * and all four here are marked Keep.
 */
#pragma once
// The boss's HP changed: the boss-information panel redraws.
#include "framework/GameEventDecl.h"

#define GAME_BATTLEBOSSHPUPTADEEVENTARGS_FIELDS(X)                                                           \
    X(Keep, int, BossId)                                                                                     \
    X(Keep, int, Hp)                                                                                         \
    X(Keep, int, MaxHp)                                                                                      \
    X(Keep, bool, IsAddHp)

namespace game {

class BattleBossHpUptadeEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleBossHpUptadeEventArgs, "GameMain.BattleBossHpUptadeEventArgs",
                  GAME_BATTLEBOSSHPUPTADEEVENTARGS_FIELDS)
};

} // namespace game
