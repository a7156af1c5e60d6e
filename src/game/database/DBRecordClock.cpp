/*
 * Keeps the two date sources in function-local statics, so a record built during another file's
 * static initialisation can already ask for a date.
 */
#include "game/database/DBRecordClock.h"

#include <utility>

namespace game {
namespace {

DBRecordClock::Source& NowSource() {
    static DBRecordClock::Source source;
    return source;
}

DBRecordClock::Source& NextRefreshSource() {
    static DBRecordClock::Source source;
    return source;
}

} // namespace

fw::DateTime DBRecordClock::Now() {
    if (NowSource()) return NowSource()();
    return fw::DateTime::Now();
}

fw::DateTime DBRecordClock::NextDayRefreshTime() {
    if (NextRefreshSource()) return NextRefreshSource()();
    // At 23:50 on 5 March this gives 00:00 on 6 March, ten minutes later.
    return fw::DateTime::Today().AddDays(1);
}

void DBRecordClock::SetSources(Source now, Source nextDayRefresh) {
    NowSource() = std::move(now);
    NextRefreshSource() = std::move(nextDayRefresh);
}

} // namespace game
