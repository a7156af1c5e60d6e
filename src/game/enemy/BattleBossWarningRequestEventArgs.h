#pragma once
// A monster asks for the warning banner as it comes on stage: the battle UI opens it (type 0 a boss, 1 an
// elite, 2 a horde) unless the mode shows none.
#include "framework/GameEventDecl.h"

#define GAME_BATTLEBOSSWARNINGREQUESTEVENTARGS_FIELDS(X)                                                     \
    X(Keep, int, Type)                                                                                       \
    X(Keep, int, MonsterId)

namespace game {

class BattleBossWarningRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleBossWarningRequestEventArgs, "GameMain.BattleBossWarningRequestEventArgs",
                  GAME_BATTLEBOSSWARNINGREQUESTEVENTARGS_FIELDS)
};

} // namespace game
