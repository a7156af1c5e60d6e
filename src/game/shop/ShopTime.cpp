/*
 * Gives the shop its current time and next daily refresh from the clock component, or from the
 * record clock while there is no such component.
 */
#include "game/shop/ShopTime.h"

#include "game/database/DBRecordClock.h"
#include "game/entry/DateTimeComponent.h"
#include "game/entry/GameEntry.h"

namespace game {

fw::DateTime ShopTime::Now() {
    if (DateTimeComponent* clock = GameEntry::DateTime()) return clock->GetTimeNow();
    return DBRecordClock::Now();
}

fw::DateTime ShopTime::NextDayRefreshTime() {
    if (DateTimeComponent* clock = GameEntry::DateTime()) return clock->GetNextDayRefreshTime();
    return DBRecordClock::NextDayRefreshTime();
}

} // namespace game
