#include "game/core/GameClock.h"

#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/database/DBRecordClock.h"

namespace game {

fw::DateTime GameClock::Now() {
    if (DateTimeComponent* clock = GameEntry::DateTime()) return clock->GetTimeNow();
    return DBRecordClock::Now();
}

fw::DateTime GameClock::NextDayRefreshTime() {
    if (DateTimeComponent* clock = GameEntry::DateTime()) return clock->GetNextDayRefreshTime();
    return DBRecordClock::NextDayRefreshTime();
}

} // namespace game
