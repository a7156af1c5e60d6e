#pragma once
// The level benefit package: a once-a-day bundle earned by watching rewarded advertisements, chosen by
// the player level captured at the last daily reset, with a pause after each advertisement and a daily
// free gift beside it. Kept in the "LushBenefitPackage" module.
#include <optional>
#include <string_view>
#include <vector>

#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"
#include "game/base/SingletonBase.h"
#include "game/database/LushBenefitPackageService.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class DRPlayerLevel;
class DRRechargeLib;

class LushBenefitPackageManager : public SingletonBase<LushBenefitPackageManager> {
    friend class SingletonBase<LushBenefitPackageManager>;

public:
    // Loads the module, or builds and saves it; takes the pause between advertisements from the bundle of
    // the captured level.
    void Init();
    // Takes the record from the service (loaded from the given text on a cloud restore, else
    // from the save file).
    void LoadData(std::optional<std::string_view> source = std::nullopt);
    // A new module offers the bundle of the first level that has one, with the free gift due at once.
    void InitData();
    bool SaveData();
    // The once-a-second tick (while the menu is up); nothing before Init: the daily reset when its moment
    // has come, and the end of a running advertisement pause.
    void Update();

    // Counts one watched advertisement (or a ticket spent instead) while today's bundle is not taken, no
    // pause runs and advertisements are still wanted: starts the pause and grants the bundle once enough
    // are counted; saves. Nothing without an offer today.
    void ViewAds();
    // Grants today's bundle (":福利礼包广告") once enough advertisements are counted and shows it; nothing
    // without an offer, before enough are counted or once taken.
    void GetRewards();
    // The bundle's items as item cells; none without an offer today.
    std::vector<VOUIItemInfo> GetRewardsInfo() const;
    // Takes the daily free gift when due: 1000 coins ("福利礼包每日礼包"), shown in the reward form, due
    // again at the next daily refresh; saves.
    void CollectFreeGift();
    // The time left to the next daily refresh.
    fw::TimeSpan GetRefreshTime() const;

    // The captured level's bundle row, or null when that level offers none today.
    const DRRechargeLib* GetBundleRow() const;
    // Advertisements the captured level's bundle takes; 0 without an offer.
    int GetViewAdsNum() const;
    bool HasFreeGift() const;

    bool IsInited() const { return m_IsInited; }
    // The module's record as the manager keeps it: whether today's bundle was taken, the
    // advertisements watched for it, the captured level, the free gift's moment, the next daily reset,
    // and the end of the pause after an advertisement (the default date-time means no pause).
    LushBenefitPackageRecord Record;
    // The pause in seconds, taken at Init.
    int CdTime = 0;

private:
    LushBenefitPackageManager() = default;

    // The captured level's row, or null when the player-level table has none.
    const DRPlayerLevel* LevelRow() const;

    bool m_IsInited = false;
};

} // namespace game
