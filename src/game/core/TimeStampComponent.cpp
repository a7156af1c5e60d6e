/*
 * Supplies the game with the current time, either from the date header of a web answer or from the
 * device clock, and converts between date-times and Unix seconds. GetServerTime starts one routine
 * per address plus a give-up timer; they meet through m_IsCanUpdateTime, m_HasWebTime and the
 * waiting callback. An accepted answer is stored with the real time of its arrival, and
 * GetNowWebTimeOffset advances it from there. The Unix-second methods read the device clock even
 * when web time has arrived.
 */
#include "game/core/TimeStampComponent.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/WebRequest.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "framework/Log.h"
#include "framework/time/TimeSource.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/LaunchSettings.h"

namespace game {

TimeStampComponent::TimeStampComponent()
    : IsUseWebTime(LaunchSettings::Installed().TimeStamp.IsUseWebTime),
      m_Urls(LaunchSettings::Installed().TimeStamp.m_Urls) {
    SetFrameworkPriority(CustomComponentOrder::Of("TimeStampComponent"));
}

const engine::IClock& TimeStampComponent::DeviceClock() {
    // Engine services come first and the framework's time source is the fallback, so time can also
    // be read before an engine exists.
    if (engine::Engine* engine = engine::Engine::Current(); engine != nullptr && engine->GetServices().clock)
        return *engine->GetServices().clock;
    return fw::TimeSource::Clock();
}

const engine::ITimeZone& TimeStampComponent::DeviceZone() {
    if (engine::Engine* engine = engine::Engine::Current(); engine != nullptr && engine->GetServices().zone)
        return *engine->GetServices().zone;
    return fw::TimeSource::Zone();
}

double TimeStampComponent::RealTime() {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->Frames().Time().realTimeSinceStartup : 0.0;
}

void TimeStampComponent::CallBackOnce() {
    // The callback is moved out and the member emptied before the call. A later CallBackOnce then
    // finds nothing to run, and a callback that itself calls GetServerTime does not have its new
    // callback wiped afterwards.
    std::function<void()> callBack = std::move(m_CallBack);
    m_CallBack = nullptr;
    if (callBack) callBack();
}

void TimeStampComponent::GetServerTime(std::function<void()> callBack) {
    m_CallBack = std::move(callBack);
    if (!IsUseWebTime) {
        CallBackOnce();
        fw::Log::Info("不使用网络时间");
        return;
    }
    for (const std::string& url : m_Urls)
        StartRoutine(RequestServerTime(url));
    StartRoutine(GiveUpLater());
}

// The address is taken by value so that the coroutine keeps its own copy while it is suspended.
engine::Routine TimeStampComponent::RequestServerTime(std::string url) {
    if (!m_IsCanUpdateTime) co_return;
    fw::Log::Info("开始获取 " + url + " 的服务器时间（GMT DATE）");
    // Disposed (and cancelled when still under way) on every way out of the routine.
    engine::WebRequest request = engine::WebRequest::Get(url);
    request.Send();
    if (!request.IsDone()) co_await engine::WaitUntil{[&request] { return request.IsDone(); }};
    // Another address may have won during the wait, so the flag is checked again; without this a
    // slower answer would overwrite the stored time.
    if (!m_IsCanUpdateTime) co_return;
    if (request.IsNetworkError() || request.IsHttpError()) {
        engine::Logger::Write(engine::LogLevel::Error, request.Error());
        co_return;
    }
    if (!request.HasHeader("DATE")) {
        fw::Log::Info("DATE is null");
        co_return;
    }
    const std::string header = request.Header("DATE");
    fw::Log::Info(url + " 的 GMT DATE : " + header);
    const engine::ITimeZone& zone = DeviceZone();
    const fw::DateTime local = GMT2Local(header, zone);
    // The minimum date-time is how GMT2Local reports a header it could not read.
    if (local == fw::DateTime::MinValue()) {
        engine::Logger::Write(engine::LogLevel::Error,
                              url + ": the date header '" + header + "' cannot be read");
        co_return;
    }
    fw::DateTimeOffset webTime;
    try {
        webTime = fw::DateTimeOffset(local, zone);
    } catch (const std::exception& e) {
        engine::Logger::Write(engine::LogLevel::Error,
                              url + ": the date header '" + header + "': " + e.what());
        co_return;
    }
    fw::Log::Info(url + " 的 北京时间：" + webTime.ToString());
    // The time, its arrival and the flags are all set before the callback runs, so a callback that
    // asks for the time already gets web time.
    m_WebTimeOffset = webTime;
    m_HasWebTime = true;
    m_WebTimeArrivedAt = RealTime();
    m_IsCanUpdateTime = false;
    CallBackOnce();
    fw::Log::Info("获取网络时间成功");
}

engine::Routine TimeStampComponent::GiveUpLater() {
    co_await engine::WaitSeconds{GiveUpSeconds};
    // m_IsCanUpdateTime stays true after giving up, which is what lets a late answer still be
    // stored. Its CallBackOnce then finds the callback already used.
    if (!m_HasWebTime) {
        CallBackOnce();
        fw::Log::Info("获取网络时间失败");
    }
}

fw::DateTimeOffset TimeStampComponent::GetNowWebTimeOffset() const {
    if (IsUseWebTime && m_HasWebTime) {
        // The web time is the time at the moment its answer arrived, so the clock moves on by the real
        // time since then, not since the game started: counting from start-up would put the clock ahead
        // by however long launch took before the answer came (up to the 5-second give-up, or more).
        return m_WebTimeOffset.AddSeconds(RealTime() - m_WebTimeArrivedAt);
    }
    return fw::DateTimeOffset::Now(DeviceClock(), DeviceZone());
}

int64_t TimeStampComponent::GetNowTimeStampSeconds() const {
    const int64_t ticks = DeviceClock().UtcNowTicks() - fw::DateTime::UnixEpochTicks;
    const int64_t perSecond = fw::TimeSpan::TicksPerSecond;
    // Integer division truncates towards zero, so times before 1970 are rounded down by hand: 1.5
    // seconds before the epoch gives -2, not -1. This way each second covers an equally long
    // stretch on both sides of the epoch.
    return ticks >= 0 ? ticks / perSecond : -((-ticks + perSecond - 1) / perSecond);
}

fw::DateTimeOffset TimeStampComponent::GetNowDateTimeOffset() const {
    return fw::DateTimeOffset::FromUnixTimeSeconds(GetNowTimeStampSeconds());
}

fw::DateTimeOffset TimeStampComponent::TimeStampConvertUtcDateTimeOffset(int64_t timeStamp) {
    return fw::DateTimeOffset::FromUnixTimeSeconds(timeStamp);
}

int64_t TimeStampComponent::DateTimeOffsetConvertTimeStamp(const fw::DateTimeOffset& timeOffset) {
    return timeOffset.ToUnixTimeSeconds();
}

fw::DateTimeOffset
TimeStampComponent::UtcTimeOffsetConvertLocalZoneTimeOffset(const fw::DateTimeOffset& utcTimeOffset) const {
    return utcTimeOffset.ToLocalTime(DeviceZone());
}

int64_t TimeStampComponent::GetTimeStampFromToday(int offDays) const {
    const int64_t utcNow = DeviceClock().UtcNowTicks();
    const fw::DateTime utcDate = fw::DateTime(utcNow, fw::DateTimeKind::Utc).Date();
    // The date is the UTC one, but its midnight is taken at the zone's present offset. With UTC
    // date 2 January and an offset of +08:00, the result for offDays 0 is 1 January 16:00 UTC.
    // Each further day adds a fixed 86400 seconds; a negative offDays goes back.
    const fw::DateTimeOffset day(fw::DateTime(utcDate.Year(), utcDate.Month(), utcDate.Day()),
                                 DeviceZone().UtcOffsetMinutesAt(utcNow));
    return day.AddSeconds(static_cast<double>(offDays) * 86400.0).ToUnixTimeSeconds();
}

fw::DateTime TimeStampComponent::GMT2Local(const std::string& gmt) {
    return GMT2Local(gmt, DeviceZone());
}

fw::DateTime TimeStampComponent::GMT2Local(const std::string& gmt, const engine::ITimeZone& zone) {
    fw::DateTime result = fw::DateTime::MinValue();
    try {
        std::string text = gmt;
        std::string pattern;
        if (text.find("+0") != std::string::npos) {
            // GMT is removed so that the check further down does not replace the offset pattern.
            // After an erase the search resumes at the same index, because the rest of the text
            // has moved up.
            for (size_t at = text.find("GMT"); at != std::string::npos; at = text.find("GMT", at))
                text.erase(at, 3);
            pattern = "ddd, dd MMM yyyy HH':'mm':'ss zzz";
        }
        std::string upper = text;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // Upper-casing is only for this test; the parsers receive text in its own case. "Tue, 02
        // Jan 2024 03:04:05 GMT" in a +08:00 zone becomes 11:04:05 on the same day.
        if (upper.find("GMT") != std::string::npos) pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        // Once a pattern is chosen, a failed exact parse leaves the minimum date-time; the general
        // and JSON readers are tried only for text without a pattern.
        if (!pattern.empty()) {
            if (auto utc = fw::DateTime::ParseExact(text, pattern))
                result = fw::DateTime::SpecifyKind(*utc, fw::DateTimeKind::Utc).ToLocalTime(zone);
        } else if (auto general = fw::DateTime::ParseInvariant(text)) {
            result = *general;
        } else if (auto json = fw::DateTime::ParseJson(text, zone)) {
            result = *json;
        }
    } catch (const std::exception&) {
        // An unreadable header gives the minimum date-time.
    }
    return result;
}

} // namespace game
