#pragma once
// A mall module that sells for money: the purchase goes through the store, and every step is reported
// ("send" when asked, "return" with the answer).
#include <memory>
#include <string>

#include "game/data/meta/DataTableUtilityShop.h"
#include "game/shop/MallModuleBase.h"
#include "game/shop/MallPurchaseRoad.h"

namespace game {

template <class T, class TT> class PayMallModule : public MallModuleBase<T, TT> {
    using Base = MallModuleBase<T, TT>;

public:
    using typename Base::ViewRef;

    // Starts a paid purchase of the offer. Its limit is tested on the module's count now, not on the
    // view as it was built: a view built before an earlier purchase of the same offer cannot buy past
    // the limit. A sold-out offer fails at once and asks no store.
    void BuyCommodity(ViewRef item, const std::string& buyPos, const std::string& purType,
                      const std::string& purName) {
        TT current;
        current.Init(DataTableUtility::GetDRRechargeLib(item->Id));
        item->PurchasedTimes = current.PurchasedTimes;
        item->Surplus = current.Surplus;
        if (item->Surplus <= 0) {
            this->BuyFailure(item, buyPos, purType, purName);
            return;
        }
        MallPurchaseRoad::Purchase(true, *item, buyPos, item->Price, true);
        MallPurchaseRoad::Pay(std::to_string(item->Id), [this, item, buyPos, purType,
                                                         purName](bool success, const std::string& message) {
            const bool applied = this->BuyResult(success, item, message, buyPos, purType, purName);
            // Paid but not granted: the order is kept to be applied later.
            if (success && !applied) MallModule::KeepUnappliedOrder(item->Id);
        });
    }

    // Grants an order restored after a loss; answers whether it was applied.
    bool RecoverBuy(const DRRechargeLib& row) {
        auto view = std::make_shared<TT>();
        view->Init(row);
        return this->RecoveryBuyResult(true, view, "", MallModule::RecoveryLabel, MallModule::RecoveryLabel,
                                       MallModule::RecoveryLabel);
    }

    void BuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                    const std::string& purName) override {
        MallPurchaseRoad::Purchase(false, *vOCommodityInfo, buyPos, vOCommodityInfo->Price, true);
        Base::BuySuccess(vOCommodityInfo, buyPos, purType, purName);
    }
    void BuyFailure(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                    const std::string& purName) override {
        Base::BuyFailure(vOCommodityInfo, buyPos, purType, purName);
        MallModule::FireBuy(vOCommodityInfo, nullptr, false, MallModule::Localized("text_common_payfail"));
        MallPurchaseRoad::Purchase(false, *vOCommodityInfo, buyPos, vOCommodityInfo->Price, false);
    }
    void RecoveryBuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                            const std::string& purName) override {
        MallPurchaseRoad::Purchase(false, *vOCommodityInfo, buyPos, vOCommodityInfo->Price, true);
        Base::RecoveryBuySuccess(vOCommodityInfo, buyPos, purType, purName);
    }

protected:
    // The paid restore with its reward form: reported, granted once, saved and announced, then the
    // rewards shown.
    void RecoverWithRewardForm(const ViewRef& vOCommodityInfo, const std::string& buyPos,
                               const std::string& purName) {
        MallPurchaseRoad::Purchase(false, *vOCommodityInfo, buyPos, vOCommodityInfo->Price, true);
        MallModule::ShowReward(this->GrantSaveAndAnnounce(vOCommodityInfo, purName));
    }
};

} // namespace game
