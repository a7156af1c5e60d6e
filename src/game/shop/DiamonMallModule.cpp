/*
 * Adds the early-purchase doubling and the VIP experience to a diamond offer, then hands the
 * changed view to the base class's normal or recovery path.
 */
#include "game/shop/DiamonMallModule.h"

#include "game/shop/VipManager.h"

namespace game {

void DiamonMallModule::ApplyBonus(VoDiamondInfo& info) {
    // The doubling is written into the view, so it must run once per purchase. With
    // PreferentialTimes 1, a count of 0 turns 60 into 120 and a count of 1 leaves 60.
    if (info.PurchasedTimes < info.PreferentialTimes) {
        for (VOUIItemInfo& reward : info.RewardInfoList)
            reward.SetNumber(2 * reward.Number());
    }
    VipManager::Instance().CollectExp(info.vipExp);
}

void DiamonMallModule::BuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos,
                                  const std::string& purType, const std::string& purName) {
    ApplyBonus(*vOCommodityInfo);
    PayMallModule::BuySuccess(vOCommodityInfo, buyPos, purType, purName);
}

void DiamonMallModule::RecoveryBuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos,
                                          const std::string& purType, const std::string& purName) {
    (void)purType;
    ApplyBonus(*vOCommodityInfo);
    RecoverWithRewardForm(vOCommodityInfo, buyPos, purName);
}

} // namespace game
