#pragma once
// A short text tip in the middle of a battle: the text, the seconds it stays, and a vertical offset.
#include <string>

#include "framework/GameEventDecl.h"

#define GAME_BATTLETIPEVENTARGS_FIELDS(X)                                                                    \
    X(Keep, const std::string&, TipContent)                                                                  \
    X(Keep, float, Time)                                                                                     \
    X(Keep, float, OffsetHeight, 0.f)

namespace game {

class BattleTipEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleTipEventArgs, "GameMain.BattleTipEventArgs", GAME_BATTLETIPEVENTARGS_FIELDS)
};

} // namespace game
