/*
 * Both Init overloads share InitPrice for the counters and the price, then differ in where the
 * single reward comes from: the saved roll or the row's first entry. Neither runs the base Init,
 * so VORewardInfoList is emptied.
 */
#include "game/shop/VOExchangeGiftData.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/database/DBMallBaseInfo.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallManager.h"

namespace game {

void VOExchangeGiftData::InitPrice(const DRRechargeLib& row, float ratio) {
    Id = row.Id();
    Type = row.RechargeType();
    PurchasedTimes = MallManager::ExchangeModule().GetCommodityBuyTimes(Id);
    Surplus = row.RechargeTimes() - PurchasedTimes;
    Surprise = row.Surprise();
    const ListFloat& price = row.RechargePrice();
    MoneyId =
        price.size() > 1 && static_cast<int>(price[0]) == ItemPriceKind ? static_cast<int>(price[1]) : 0;
    Price = price.size() > 2 ? price[2] : 0.f;
    Ratio = ratio;
    // With a price of 100 and a ratio of 0.5, OrgPrice becomes 100 and Price 50.
    if (Ratio != 0.f) {
        OrgPrice = Price;
        Price = OrgPrice * Ratio;
    }
    PreferentialTimes = row.PreferentialTimes();
}

void VOExchangeGiftData::Init(const DRRechargeLib& row, const DBExchangeRewardItemInfo& item) {
    InitPrice(row, item.Ratio);
    VORewardInfoList.clear();
    RewardInfoList = {RewardUtility::VOItemInfoToVOUIItemInfo(VOItemInfo(item.Id, item.Num))};
}

void VOExchangeGiftData::Init(const DRRechargeLib& row, float ratio) {
    InitPrice(row, ratio);
    // Must follow InitPrice, whose subtraction would leave 0 or less here and show the offer as
    // sold out.
    if (row.RechargeTimes() < 1) Surplus = Unlimited;
    VORewardInfoList.clear();
    RewardInfoList.clear();
    if (!row.RechargeItem().empty() && row.RechargeItem()[0].size() > 2) {
        const ListInt& reward = row.RechargeItem()[0];
        RewardInfoList.push_back(RewardUtility::VOItemInfoToVOUIItemInfo(VOItemInfo(reward[1], reward[2])));
    }
}

} // namespace game
