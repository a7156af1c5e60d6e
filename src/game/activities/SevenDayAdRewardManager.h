#pragma once
// The seven-day advertisement rewards: every rewarded advertisement watched counts for the day; ten open
// the day's reward of a seven-day week, taken one day per calendar day. Kept in the "SevenDayAd" module.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GameEventArgs.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBSevenDayAdInfo.h"
#include "game/database/DBTypes.h"

namespace game {

class DRSevenDayConfigLib;

class SevenDayAdRewardManager : public SingletonBase<SevenDayAdRewardManager> {
    friend class SingletonBase<SevenDayAdRewardManager>;

public:
    // Advertisements watched on a day that open its day reward, and the count the progress bar shows.
    static constexpr int DayRewardAds = 10;
    static constexpr int DaysPerWeek = 7;
    static constexpr const char* RewardMethod = "7日广告";
    // Subscribes the advertisement counting; loads the module when it exists, else builds the record
    // and saves; takes the seven-day rows and decides whether a configured week is left. Safe to run
    // again.
    void Init();
    // Unsubscribes the advertisement counting.
    void Clear();
    // The once-a-second tick: at the refresh moment the day's counts and flags reset, and after seven
    // taken days a new week starts; saves. Nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    void InitData();
    bool SaveData();

    // Nothing to check: the record is used as it was saved.
    void CheckData() {}

    void UpdateToDayTotalWatchCount();
    // The position's count + 1 and a save; a position without a count changes nothing.
    void UpdateOneAdsPointWatchCount(int id);
    // Today's count of the position; 0 for a position without a count.
    int GetOneAdsPointWatchCount(int id) const;

    // Takes the day reward of day currentDay (1 to 7) of the week: only the day after the days taken.
    // A box item with several contents grants its contents. The reward is granted first and only then
    // the day is marked taken and saved; a reward that cannot be granted (no row for the day or the
    // week, an unknown item) logs an error naming row and week and changes nothing. A refusal or a
    // failure toasts and closes the form; success shows the reward and notifies the form (110).
    void GetReward(int currentDay);
    // Takes the extra reward index (clamped to 0..1) of the current day row, once a day, granting
    // before it is marked taken and saved; the threshold is the panel's to check.
    void GetOtherReward(int index);
    // The red dot: an extra reward not taken whose advertisement count is reached, or today's day reward
    // open with ten advertisements watched.
    bool HasCanGetReward() const;
    // The day row of today: the day to take while today's reward is open, else the day taken today.
    const DRSevenDayConfigLib* CurrentDayRow() const;

    const DBRef<DBSevenDayAdInfo>& GetDBData() const { return m_DBData; }
    const DBRef<DBSevenDayAdInfo>& GetSevenDayAdInfo() const { return m_DBData; }
    const std::vector<const DRSevenDayConfigLib*>& DrInfo() const { return m_DrInfo; }
    bool HasCanOpenReward() const { return m_HasCanOpenReward; }

private:
    SevenDayAdRewardManager() = default;

    void WatchAdsEvent(void* sender, const fw::GameEventArgs& e);
    // Grants the triple, or the contents of a box item with several; false (logged, nothing granted)
    // when it cannot be granted.
    bool Grant(const std::vector<int>& triple, const std::string& method, const std::string& what);
    // The toast of a refusal, then the form closed.
    static void Refuse(const std::string& toast);

    DBRef<DBSevenDayAdInfo> m_DBData;
    std::vector<const DRSevenDayConfigLib*> m_DrInfo;
    bool m_HasCanOpenReward = false;
    bool m_IsInited = false;
};

} // namespace game
