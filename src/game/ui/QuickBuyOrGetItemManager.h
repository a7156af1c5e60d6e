#pragma once
// The quick offers that fill a shortage of diamonds or of a growth material: per offer the
// advertisement watches left today, the end of the cooldown after a watch and the next daily refresh,
// kept in the "QuickBuyOrGet" module.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBQuickBuyOrGetItemInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/IHeroGrowthServices.h"

namespace game {

class QuickBuyOrGetItemManager : public SingletonBase<QuickBuyOrGetItemManager>, public IGrowthForms {
    friend class SingletonBase<QuickBuyOrGetItemManager>;

public:
    // A short level step opens the item information form (214) on the ways to get the item, with the
    // step's purchase and the level-up offer; a jump from there closes the hero cultivation form.
    void OpenMaterialShortage(const VOUIItemInfo& missing, GrowthLevelType levelType, int roleId) override;
    void FlyTopText(const std::string& text) override;
    // Applies a paid order of the quick-buy offers (recharge type 13) that was never granted; answers whether
    // it was applied. Their purchases are not sold yet, so no order can be: each is refused with an error.
    bool RecoveryBuyResult(int rechargeId);
    // Watches a day of the level-up offer.
    static constexpr int LevelUpDailyAds = 5;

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

    DBDict<QuickType, DBRef<DBQuickBuyOrGetItemInfo>> DBInfos;
    bool m_IsInited = false;
};

} // namespace game
