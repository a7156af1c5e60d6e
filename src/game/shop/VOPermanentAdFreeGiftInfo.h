#pragma once
// The view of one ad-free pack: its store price, discount and rewards.
#include <string>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

class DRRechargeLib;

class VOPermanentAdFreeGiftInfo {
public:
    // Reads the store's price of the pack and its rewards' item and hero rows.
    explicit VOPermanentAdFreeGiftInfo(const DRRechargeLib& row);

    int PermanentId = 0;
    // The store's price text of the product.
    std::string Price;
    // Left empty: the price text carries its currency.
    std::string CurrencySymbol;
    // Percent.
    int RechargeDiscount = 0;
    std::vector<std::vector<int>> RechargeItem;
    std::vector<VOUIItemInfo> NormalReward;
};

} // namespace game
