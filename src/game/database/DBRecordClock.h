#pragma once
// Where the records take "now" and "the next daily refresh" from when their constructors give a date
// those values. The date component hands over its clock when it starts (it owns the web-corrected time
// and the daily refresh time of day); before that, and in tools without it, the device clock is used and
// the next refresh is the next local midnight.
#include <functional>

#include "framework/time/DateTime.h"

namespace game {

class DBRecordClock {
public:
    using Source = std::function<fw::DateTime()>;

    static fw::DateTime Now();
    static fw::DateTime NextDayRefreshTime();

    // An empty source goes back to the default.
    static void SetSources(Source now, Source nextDayRefresh);
};

} // namespace game
