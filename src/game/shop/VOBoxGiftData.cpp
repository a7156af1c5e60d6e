/*
 * Turns a chest row into its view without the base Init, so no rewards are parsed and both reward
 * lists end empty.
 */
#include "game/shop/VOBoxGiftData.h"

#include <limits>

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/shop/VipPrevilegeEnum.h"

namespace game {

namespace {

constexpr float PricedKind = 3.f;

} // namespace

void VOBoxGiftData::Init(const DRRechargeLib& row, int index) {
    Index = index;
    Id = row.Id();
    Type = row.RechargeType();
    RewardInfoList.clear();
    VORewardInfoList.clear();
    if (row.RechargeTimes() >= 0) {
        PurchasedTimes = MallManager::BoxGiftModule().GetCommodityBuyTimes(Id);
        Surplus = VipManager::Instance().VipBonus_Count(row.RechargeTimes(),
                                                        static_cast<int>(VipPrevilegeEnum::boxCount)) -
                  PurchasedTimes;
    } else {
        // A negative RechargeTimes means no limit; PurchasedTimes is not read from the module
        // here.
        Surplus = std::numeric_limits<int>::max();
    }
    const ListListInt& item = row.RechargeItem();
    if (!item.empty() && item[0].size() > 1) RecruitGroup = item[0][1];
    if (!item.empty() && item[0].size() > 2) Num = item[0][2];
    const ListFloat& price = row.RechargePrice();
    // A price of [3, 5, 300] gives MoneyId 5 and Price 300; other shapes leave both as they were.
    if (price.size() > 2 && price[0] == PricedKind) {
        Price = price[2];
        MoneyId = static_cast<int>(price[1]);
    }
}

} // namespace game
