#pragma once
// Shows the battle tip bubble: TipContent for Time seconds, placed OffsetHeight above the tip's place.
#include <string>

#include "framework/GameEventDecl.h"

#define GAME_BATTLETIPEVENTARGS_FIELDS(X)                                                                    \
    X(Keep, const std::string&, TipContent)                                                                  \
    X(Keep, float, Time)                                                                                     \
    X(Keep, float, OffsetHeight)

namespace game {

class BattleTipEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleTipEventArgs, "GameMain.BattleTipEventArgs", GAME_BATTLETIPEVENTARGS_FIELDS)
};

} // namespace game
