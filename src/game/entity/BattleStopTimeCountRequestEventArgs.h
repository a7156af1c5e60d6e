#pragma once
// A pause of the battle clock: a hero time stop (its duration, no always-pause) or the enclosure
// fight (duration -1 with always-pause on at its start and off at its end).
#include "framework/GameEventDecl.h"

#define GAME_BATTLESTOPTIMECOUNTREQUESTEVENTARGS_FIELDS(X)                                                   \
    X(Keep, float, StopDuration)                                                                             \
    X(Keep, bool, IsAwaysPause)

namespace game {

class BattleStopTimeCountRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleStopTimeCountRequestEventArgs, "GameMain.BattleStopTimeCountRequestEventArgs",
                  GAME_BATTLESTOPTIMECOUNTREQUESTEVENTARGS_FIELDS)
};

} // namespace game
