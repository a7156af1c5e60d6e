#pragma once
// The game clock as the features read it: the game's current local time and the next daily refresh
// moment, read through the date component. Before the date component exists (tools, early start-up) it
// falls back to the record clock, so a default record made then still gets sensible dates.
#include "framework/time/DateTime.h"

namespace game {

class GameClock {
public:
    GameClock() = delete;

    static fw::DateTime Now();
    static fw::DateTime NextDayRefreshTime();
};

} // namespace game
