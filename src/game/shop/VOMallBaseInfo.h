#pragma once
// The view of one mall offer: its recharge row, its rewards, and how often it was bought when the view
// was built. Each offer's view sets the two counters from its module.
#include <vector>

#include "game/heroes/VORewardInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class DRRechargeLib;

class VOMallBaseInfo {
public:
    // The video gifts' recharge type: one reward entry a view, chosen by the player's level.
    static constexpr int LevelRewardType = 3;

    virtual ~VOMallBaseInfo() = default;

    int Id = 0;
    int Type = 0;
    // Purchases counted when the view was built.
    int PurchasedTimes = 0;
    // Purchases left when the view was built; 0 or less is sold out.
    int Surplus = 0;
    // The rewards as item cells, highest Quality first; equal qualities keep table order.
    std::vector<VOUIItemInfo> RewardInfoList;
    // The rewards as parsed, in table order.
    std::vector<VORewardInfo> VORewardInfoList;

    // Id, type and rewards of the row. For type 3 only the entry at min(entries, player level) - 1.
    virtual void Init(const DRRechargeLib& row);
    // The same with every entry for every type; the store type is for the offers that need it.
    virtual void Init(const DRRechargeLib& row, int Storetype);

protected:
    void InitRewards(const DRRechargeLib& row, bool byPlayerLevel);
    // The counters of an offer limited by its row's RechargeTimes, from its module's count.
    void CountAgainstLimit(int purchasedTimes, const DRRechargeLib& row);
};

} // namespace game
