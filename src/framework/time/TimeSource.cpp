/*
 * Holds the process-wide clock and zone as atomic pointers, with the system objects standing in
 * for null.
 */
#include "framework/time/TimeSource.h"

#include "engine/time/SystemClock.h"
#include "engine/time/SystemZone.h"

#include <atomic>

namespace fw {

namespace {
const engine::SystemClock kSystemClock;
const engine::SystemZone kSystemZone;
std::atomic<const engine::IClock*> g_Clock{nullptr};
std::atomic<const engine::ITimeZone*> g_Zone{nullptr};
} // namespace

void TimeSource::Set(const engine::IClock* clock, const engine::ITimeZone* zone) {
    g_Clock.store(clock);
    g_Zone.store(zone);
}

const engine::IClock& TimeSource::Clock() {
    // The pointer is loaded once into a local, so a concurrent Set cannot turn it null between the
    // test and the dereference.
    const engine::IClock* c = g_Clock.load();
    return c != nullptr ? *c : kSystemClock;
}

const engine::ITimeZone& TimeSource::Zone() {
    const engine::ITimeZone* z = g_Zone.load();
    return z != nullptr ? *z : kSystemZone;
}

} // namespace fw
