#pragma once
// The seven-day advertisement rewards: every rewarded advertisement watched counts for the day; ten open
// the day's reward of a seven-day week, taken one day per calendar day. Kept in the "SevenDayAd" module.
#include <optional>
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

    const DBRef<DBSevenDayAdInfo>& GetDBData() const { return m_DBData; }
    bool HasCanOpenReward() const { return m_HasCanOpenReward; }

private:
    SevenDayAdRewardManager() = default;

    void WatchAdsEvent(void* sender, const fw::GameEventArgs& e);

    DBRef<DBSevenDayAdInfo> m_DBData;
    std::vector<const DRSevenDayConfigLib*> m_DrInfo;
    bool m_HasCanOpenReward = false;
    bool m_IsInited = false;
};

} // namespace game
