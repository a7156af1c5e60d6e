#pragma once
// The process-wide clock and zone used by the date-time calls that take none. The engine points them
// at its own clock and zone at start-up; unset (or reset with nullptr) they are the system ones.
namespace engine {
class IClock;
class ITimeZone;
} // namespace engine

namespace fw {

class TimeSource {
public:
    // Either pointer may be null, which selects the system clock or zone. The objects must outlive
    // their use here.
    static void Set(const engine::IClock* clock, const engine::ITimeZone* zone);
    static const engine::IClock& Clock();
    static const engine::ITimeZone& Zone();
};

} // namespace fw
