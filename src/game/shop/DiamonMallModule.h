#pragma once
// The diamond top-ups (recharge type 1), sold for money. The first purchases of an offer, up to its
// row's PreferentialTimes, give double; every purchase adds the row's VIP experience.
#include "game/shop/PayMallModule.h"
#include "game/shop/VoDiamondInfo.h"

namespace game {

class DiamonMallModule : public PayMallModule<DBDiamondMallInfo, VoDiamondInfo> {
public:
    void BuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                    const std::string& purName) override;
    // The same doubling and experience, then the grant once with its reward form.
    void RecoveryBuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                            const std::string& purName) override;

private:
    // Doubles the rewards while the count before this purchase is below PreferentialTimes, and adds the
    // offer's VIP experience.
    static void ApplyBonus(VoDiamondInfo& info);
};

} // namespace game
