#pragma once
// The game clock: the current local date-time (web-corrected when web time was fetched, else the device
// clock), countdowns to a moment and to the next daily refresh, and the daily refresh moment itself,
// whose time of day comes from the game-basics table ("FunctionRefresh").
// Once a second of real (unscaled) time it ticks the feature managers the preparation handed it: the
// always-ticking ones first, then the menu-time ones while the menu-time switch is on (a battle turns it
// off).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"

namespace game {

class DateTimeComponent : public fw::FrameworkComponent {
public:
    DateTimeComponent();

    // The current local date-time: the web clock's reading when there is a TimeStampComponent, else the
    // device's local time.
    fw::DateTime GetTimeNow() const;
    fw::DateTime GetTimeTargetFromNow(int addDay, int addHour, int addMin, int addSec) const;
    // target - now; negative once the target has passed.
    fw::TimeSpan GetTimeCountDown(fw::DateTime target) const;
    fw::TimeSpan GetRefreshTimeCountDown();
    // Today at the refresh time of day when that is still ahead, else the next day at it (so exactly at
    // the refresh moment it is one day later).
    fw::DateTime GetNextDayRefreshTime();
    fw::DateTime GetNextDayRefreshTime(fw::DateTime now);
    // Whole days since the player registered, rounded up.
    int GetCumulativeTime() const;
    static int GetCumulativeTime(fw::DateTime now, fw::DateTime registerTime);
    // The non-negative span between two date-times.
    static fw::TimeSpan GetTimeDifference(fw::DateTime dateTime1, fw::DateTime dateTime2);
    // That span as hours:minutes:seconds, hours counting whole days, nothing padded ("25:3:7").
    static std::string GetTimeDifference2String(fw::DateTime dateTime1, fw::DateTime dateTime2);

    // The refresh time of day of a "FunctionRefresh" text; one that does not read as a time of day
    // ("H:mm:ss" or "HH:mm:ss") is midnight, with a warning naming the text.
    static fw::TimeSpan ParseRefreshTime(std::string_view functionRefresh);
    // Sets the refresh time of day instead of reading it from the table on first use.
    void SetRefreshTime(fw::TimeSpan timeOfDay) { m_RefreshTime = timeOfDay; }
    std::optional<fw::TimeSpan> RefreshTime() const { return m_RefreshTime; }

    // Where the player's registration time comes from (by default the player module's record).
    using RegisterTimeSource = std::function<fw::DateTime()>;
    static void SetRegisterTimeSource(RegisterTimeSource source);

    // ---- Once-a-second tick ----
    static constexpr float UPDATE_INTERVAL = 1.0f;
    using Tick = std::function<void()>;
    // The managers ticked every second, in order; the always-ticking ones keep running during battles.
    // The preparation hands them over once it has set the managers up (the core does not know them):
    // the managers live on through a restart, holding what the last start loaded (table rows among it)
    // until the preparation sets them up again, so a new start's clock ticks nothing before that.
    void SetTickTargets(std::vector<Tick> alwaysTicked, std::vector<Tick> menuTimeTicked);
    bool TargetsReady() const { return m_TargetsReady; }
    void SetIsUpdate(bool on) { m_IsUpdate = on; }
    bool IsUpdate() const { return m_IsUpdate; }
    // The menu turns the menu-time managers on, a battle turns them off.
    void StartCheckManagerUpdate() { m_IsUpdate = true; }
    void CloseCheckManagerUpdate() { m_IsUpdate = false; }

    // Adds a frame's real time and ticks at most once; returns whether it ticked.
    bool AdvanceTick(float realDeltaTime);
    long long TickCount() const { return m_TickCount; }

    void OnStart() override;
    void OnFrameUpdate() override;

private:
    // Kept in double so that many small frame times add up without drift.
    double m_UpdateIntervalTimer = 0.0;
    bool m_IsUpdate = true;
    long long m_TickCount = 0;
    std::vector<Tick> m_AlwaysTicked;
    std::vector<Tick> m_MenuTimeTicked;
    bool m_TargetsReady = false;
    // Read from the table on first use; empty until then.
    std::optional<fw::TimeSpan> m_RefreshTime;
};

} // namespace game
