/*
 * Answers the current time and the next daily refresh from the game's clock component when there
 * is one, else from DBRecordClock, choosing anew on each call.
 */
#include "game/activities/ActivityTime.h"

#include "game/database/DBRecordClock.h"
#include "game/entry/DateTimeComponent.h"
#include "game/entry/GameEntry.h"

namespace game {

fw::DateTime ActivityTime::Now() {
    if (DateTimeComponent* clock = GameEntry::DateTime()) return clock->GetTimeNow();
    return DBRecordClock::Now();
}

fw::DateTime ActivityTime::NextDayRefreshTime() {
    if (DateTimeComponent* clock = GameEntry::DateTime()) return clock->GetNextDayRefreshTime();
    return DBRecordClock::NextDayRefreshTime();
}

} // namespace game
