#pragma once
// The quick offers that fill a shortage of diamonds or of a growth material: per offer the
// advertisement watches left today, the end of the cooldown after a watch and the next daily refresh,
// kept in the "QuickBuyOrGet" module. The diamond offer sells its pack for a watch (a few a day, with a
// cooldown between watches) or, once the player has paid before, for money; the level-up offer gives
// the missing material for a watch, or sells the level step.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBQuickBuyOrGetItemInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/IHeroGrowthServices.h"

namespace fw {
class SettingComponent;
}

namespace game {

class DRRechargeLib;

class QuickBuyOrGetItemManager : public SingletonBase<QuickBuyOrGetItemManager>, public IGrowthForms {
    friend class SingletonBase<QuickBuyOrGetItemManager>;

public:
    // A short level step opens the item information form (214) on the ways to get the item, with the
    // step's purchase and the level-up offer; a jump from there closes the hero cultivation form.
    void OpenMaterialShortage(const VOUIItemInfo& missing, GrowthLevelType levelType, int roleId) override;
    void FlyTopText(const std::string& text) override;
    void OpenDiamondShortage(const std::function<void()>& toShop) override;

    // Watches a day of the level-up offer, and its cooldown after a watch.
    static constexpr int LevelUpDailyAds = 5;
    static constexpr int LevelUpCooldownSeconds = 60;
    // The diamond offer's rows: after the player's first purchase ("IsPay"), and before.
    static constexpr int PaidDiamondRow = 5301;
    static constexpr int FreeDiamondRow = 5302;
    // The mall's diamond page, where a diamond shortage sends the player.
    static constexpr int MallDiamondTarget = 3;
    // What a restored order names as its source.
    static constexpr const char* RecoveredReason = "漏单补偿";

    // Loads or builds the manager's state; called by the start-up preparation.
    void Init();
    // The once-a-second tick; does nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    // Two new records: the diamond offer with the watches of its recharge row, the level-up offer
    // with five.
    void InitData();
    bool SaveData();

    // Opens the quick buy-or-get form (309).
    static void OpenQuickBuyOrGetForm();

    // The diamond offer's row: 5301 once the player has paid, else 5302. A missing row throws.
    static const DRRechargeLib& GetCurrentQuickInfo();

    // Starts an offer. Bought: the store purchase of rechargeId; on success the level-up offer runs
    // LevelUpCallBack (the caller grants the step), the diamond offer grants its pack, and either adds
    // the row's VIP experience. Watched: refused while the offer has no watch left or cools down;
    // otherwise the advertisement (or, with a ticket held, the ticket choice), then the grant and
    // LevelUpCallBack.
    void QuickBuyOrGetItem(QuickType quickType, bool isBuy, int rechargeId, const std::string& pos,
                           std::function<void()> LevelUpCallBack);
    // Counts a watch (refused, false, with no watch left or in the cooldown) and grants the offer: the
    // level-up offer its AdsRewards, the diamond offer its row's pack; shows the reward and tells the
    // forms the items changed.
    bool UpdateQuickInfo(QuickType quickType, bool isBuy, const std::string& pos);
    // Whether a watch of the offer may start now: a watch left and no cooldown running.
    bool CanWatch(QuickType quickType) const;

    // Applies a paid order of a quick product (recharge type 13) that was never granted; answers
    // whether it was applied (an order not applied stays with the store's lost orders).
    bool RecoveryBuyResult(int rechargeId);

    // The level step a purchase is for, kept in the setting "QuickBuy.PendingLevelUp" as
    // "product,level type,role id" from before the purchase until the step is made, so that a lost
    // order of it is restored to that hero.
    struct PendingLevelUp {
        int productId = 0;
        GrowthLevelType levelType = GrowthLevelType::None;
        int roleId = 0;
        bool operator==(const PendingLevelUp&) const = default;
    };
    static constexpr const char* PendingLevelUpKey = "QuickBuy.PendingLevelUp";
    static void WritePendingLevelUp(const PendingLevelUp& pending);
    static void ClearPendingLevelUp();
    // The setting's step; a value that is no step of a sold product for an unlocked hero warns naming
    // the setting and is cleared.
    static std::optional<PendingLevelUp> ReadPendingLevelUp(fw::SettingComponent& settings);

    // The record of an offer, or null.
    DBRef<DBQuickBuyOrGetItemInfo> GetInfo(QuickType quickType) const;
    bool IsInited() const { return m_IsInited; }

    // The reward of the next level-up offer, [item id, count] entries.
    std::vector<std::vector<int>> AdsRewards;
    void SetAdsRewards(std::vector<std::vector<int>> rewards) { AdsRewards = std::move(rewards); }

    // Defined with the manager, so the destructor its interface makes virtual has one home.
    ~QuickBuyOrGetItemManager() override;

private:
    QuickBuyOrGetItemManager() = default;

    // The diamond offer's watches a day, from its recharge row (row 5301 once the player has paid,
    // else 5302).
    int DiamondDailyAds() const;
    void ShowAdvert(QuickType quickType, const std::string& pos, std::function<void()> LevelUpCallBack);
    // A level step bought: made for the hero named, and the pending step cleared.
    static bool ApplyLevelStep(GrowthLevelType levelType, int roleId);
    static void CollectVipExp(int rechargeId);

    DBDict<QuickType, DBRef<DBQuickBuyOrGetItemInfo>> DBInfos;
    bool m_IsInited = false;
};

} // namespace game
