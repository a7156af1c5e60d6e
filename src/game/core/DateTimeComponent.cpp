#include "game/core/DateTimeComponent.h"

#include <cmath>
#include <exception>

#include "engine/Time.h"
#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "framework/time/DateTimeOffset.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/TimeStampComponent.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/database/DBRecordClock.h"
#include "game/database/PlayerService.h"

namespace game {

namespace {

DateTimeComponent::RegisterTimeSource& RegisterTimes() {
    static DateTimeComponent::RegisterTimeSource source;
    return source;
}

} // namespace

DateTimeComponent::DateTimeComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("DateTimeComponent"));
}

void DateTimeComponent::SetTickTargets(std::vector<Tick> alwaysTicked, std::vector<Tick> menuTimeTicked) {
    m_AlwaysTicked = std::move(alwaysTicked);
    m_MenuTimeTicked = std::move(menuTimeTicked);
    m_TargetsReady = true;
}

void DateTimeComponent::OnStart() {
    m_UpdateIntervalTimer = 0.0;
    m_IsUpdate = true;
    // The records' own dates ("now", "the next daily refresh") come from the game's clock from here
    // on: a new record's next refresh is at the game's refresh hour, not at local midnight.
    DBRecordClock::SetSources(
        [] {
            if (DateTimeComponent* clock = GameEntry::DateTime()) return clock->GetTimeNow();
            return fw::DateTime::Now();
        },
        [] {
            if (DateTimeComponent* clock = GameEntry::DateTime()) {
                try {
                    return clock->GetNextDayRefreshTime();
                } catch (const std::exception&) {
                    // Before the tables are loaded there is no refresh hour yet: midnight, as without
                    // a clock.
                }
            }
            return fw::DateTime::Today().AddDays(1);
        });
}

void DateTimeComponent::OnFrameUpdate() {
    AdvanceTick(engine::Time::UnscaledDeltaTime());
}

bool DateTimeComponent::AdvanceTick(float realDeltaTime) {
    m_UpdateIntervalTimer += realDeltaTime;
    if (m_UpdateIntervalTimer < UPDATE_INTERVAL) return false;
    // Keep the time past the full second for the next tick: resetting to zero would make a slow frame
    // rate lose time (0.4 s frames would tick every 1.2 s). Still at most one tick a frame, so a long
    // stall is not made up in a burst.
    m_UpdateIntervalTimer -= UPDATE_INTERVAL;
    if (m_UpdateIntervalTimer >= UPDATE_INTERVAL) m_UpdateIntervalTimer = 0.0;
    ++m_TickCount;
    if (!m_TargetsReady) return true;
    for (const Tick& tick : m_AlwaysTicked)
        if (tick) tick();
    if (m_IsUpdate)
        for (const Tick& tick : m_MenuTimeTicked)
            if (tick) tick();
    return true;
}

void DateTimeComponent::SetRegisterTimeSource(RegisterTimeSource source) {
    RegisterTimes() = std::move(source);
}

fw::DateTime DateTimeComponent::GetTimeNow() const {
    if (TimeStampComponent* timeStamp = GameEntry::TimeStamp())
        return timeStamp->GetNowLocalTimeOffset().DateTime();
    return fw::DateTimeOffset::Now(TimeStampComponent::DeviceClock(), TimeStampComponent::DeviceZone())
        .DateTime();
}

fw::DateTime DateTimeComponent::GetTimeTargetFromNow(int addDay, int addHour, int addMin, int addSec) const {
    const int64_t seconds = static_cast<int64_t>(addDay) * 86400 + static_cast<int64_t>(addHour) * 3600 +
                            static_cast<int64_t>(addMin) * 60 + addSec;
    return GetTimeNow().AddTicks(seconds * fw::TimeSpan::TicksPerSecond);
}

fw::TimeSpan DateTimeComponent::GetTimeCountDown(fw::DateTime target) const {
    return target - GetTimeNow();
}

fw::TimeSpan DateTimeComponent::GetRefreshTimeCountDown() {
    return GetTimeCountDown(GetNextDayRefreshTime());
}

fw::TimeSpan DateTimeComponent::ParseRefreshTime(std::string_view functionRefresh) {
    if (auto timeOfDay = fw::DateTime::ParseTimeOfDay(functionRefresh)) return *timeOfDay;
    // The daily resets must go on whatever the table says: an unreadable time of day falls back to
    // midnight instead of failing every caller of the refresh time.
    fw::Log::Warning("每日刷新时间 {0} 无法解析，改用 0:00:00", engine::JsonText::Quoted(functionRefresh));
    return fw::TimeSpan();
}

fw::DateTime DateTimeComponent::GetNextDayRefreshTime() {
    return GetNextDayRefreshTime(GetTimeNow());
}

fw::DateTime DateTimeComponent::GetNextDayRefreshTime(fw::DateTime now) {
    if (!m_RefreshTime)
        m_RefreshTime = ParseRefreshTime(DataTableUtility::GetDRGameBasic().FunctionRefresh());
    const fw::DateTime today = now.Date().Add(*m_RefreshTime);
    return now >= today ? today.AddDays(1) : today;
}

int DateTimeComponent::GetCumulativeTime() const {
    const fw::DateTime registerTime =
        RegisterTimes() ? RegisterTimes()() : PlayerService::Instance().Record.RegisterTime;
    return GetCumulativeTime(GetTimeNow(), registerTime);
}

int DateTimeComponent::GetCumulativeTime(fw::DateTime now, fw::DateTime registerTime) {
    return static_cast<int>(std::ceil((now - registerTime).TotalDays()));
}

fw::TimeSpan DateTimeComponent::GetTimeDifference(fw::DateTime dateTime1, fw::DateTime dateTime2) {
    return dateTime1 >= dateTime2 ? dateTime1 - dateTime2 : dateTime2 - dateTime1;
}

std::string DateTimeComponent::GetTimeDifference2String(fw::DateTime dateTime1, fw::DateTime dateTime2) {
    const fw::TimeSpan span = GetTimeDifference(dateTime1, dateTime2);
    const int64_t hours = static_cast<int64_t>(span.Days()) * 24 + span.Hours();
    return std::to_string(hours) + ":" + std::to_string(span.Minutes()) + ":" +
           std::to_string(span.Seconds());
}

} // namespace game
