#pragma once
// Web time: the clock that daily resets and cool-downs run on, taken from the date header of a web
// answer when web time is switched on, else the device clock. The switch and the addresses come from
// the install settings (LaunchSettings.json, "TimeStamp"), which ship with web time off.
//
// GetServerTime asks every address at once; the first answer that carries a readable date header wins,
// and the callback runs exactly once: then, at once when web time is off, or after 5 seconds of game
// time when no answer came. An answer after the give-up still switches the clock to web time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/FrameworkComponent.h"
#include "framework/time/DateTime.h"
#include "framework/time/DateTimeOffset.h"

namespace engine {
class IClock;
class ITimeZone;
} // namespace engine

namespace game {

class TimeStampComponent : public fw::FrameworkComponent {
public:
    // Seconds of game time after which the fetch gives up and calls back.
    static constexpr float GiveUpSeconds = 5.f;

    TimeStampComponent();

    // Master switch of web time.
    bool IsUseWebTime = false;
    // The addresses asked in parallel.
    std::vector<std::string> m_Urls;

    void GetServerTime(std::function<void()> callBack);

    // The current time, web-corrected when web time has arrived, else the device's local time.
    fw::DateTimeOffset GetNowWebTimeOffset() const;
    fw::DateTimeOffset GetNowLocalTimeOffset() const { return GetNowWebTimeOffset(); }
    // The device's current UTC time as Unix seconds (never web-corrected).
    int64_t GetNowTimeStampSeconds() const;
    fw::DateTimeOffset GetNowDateTimeOffset() const;
    static fw::DateTimeOffset TimeStampConvertUtcDateTimeOffset(int64_t timeStamp);
    static int64_t DateTimeOffsetConvertTimeStamp(const fw::DateTimeOffset& timeOffset);
    fw::DateTimeOffset UtcTimeOffsetConvertLocalZoneTimeOffset(const fw::DateTimeOffset& utcTimeOffset) const;
    // Unix seconds of today's UTC date at 00:00:00 in the device zone's offset, plus offDays days.
    int64_t GetTimeStampFromToday(int offDays) const;

    // A date header as the device's local time; the minimum date-time when it cannot be read.
    static fw::DateTime GMT2Local(const std::string& gmt);
    static fw::DateTime GMT2Local(const std::string& gmt, const engine::ITimeZone& zone);

    bool HasWebTime() const { return m_HasWebTime; }
    const fw::DateTimeOffset& WebTimeOffset() const { return m_WebTimeOffset; }
    bool IsCanUpdateTime() const { return m_IsCanUpdateTime; }

    // The clock and zone of the running engine (the system ones without an engine).
    static const engine::IClock& DeviceClock();
    static const engine::ITimeZone& DeviceZone();

private:
    engine::Routine RequestServerTime(std::string url);
    engine::Routine GiveUpLater();
    void CallBackOnce();
    // Real time since start-up, in seconds.
    static double RealTime();

    std::function<void()> m_CallBack;
    fw::DateTimeOffset m_WebTimeOffset;
    bool m_HasWebTime = false;
    // Real time at which the web time arrived.
    double m_WebTimeArrivedAt = 0.0;
    bool m_IsCanUpdateTime = true;
};

} // namespace game
