#pragma once
// An exchange-shop offer's view: the rolled or fixed reward, the currency and price (discounted by the
// roll's factor), and the purchases left today.
#include <memory>
#include <vector>

#include "game/shop/VOMallBaseInfo.h"

namespace game {

class DBExchangeRewardItemInfo;

class VOExchangeGiftData : public VOMallBaseInfo {
public:
    // The purchases left of an offer without a daily limit.
    static constexpr int Unlimited = 2147483647;
    // A price column [3, currency item, price] names its currency.
    static constexpr int ItemPriceKind = 3;

    using VOMallBaseInfo::Init;
    // A rolled offer (hero-strengthening and trial-land shops) from its row and the saved roll.
    void Init(const DRRechargeLib& row, const DBExchangeRewardItemInfo& item);
    // A fixed offer (hero shop) from its row alone: the row's first reward, unlimited when the row's
    // RechargeTimes is below 1.
    void Init(const DRRechargeLib& row, float ratio);

    // The currency item; 0 unless the row is priced [3, item, price].
    int MoneyId = 0;
    // The price to pay (charged truncated to a whole number).
    float Price = 0.f;
    // The price factor of the roll; 0 for the full price.
    float Ratio = 0.f;
    int PreferentialTimes = 0;
    // The full price, set only when discounted.
    float OrgPrice = 0.f;
    // A surprise offer.
    bool Surprise = false;

private:
    void InitPrice(const DRRechargeLib& row, float ratio);
};

// One exchange panel: its offers and today's refreshes.
class VOExchangePanelInfo {
public:
    VOExchangePanelInfo() = default;
    VOExchangePanelInfo(std::vector<std::shared_ptr<VOExchangeGiftData>> list, int shopType, int panelType,
                        int refreshTimes)
        : ShopType(shopType), PanelType(panelType), GiftList(std::move(list)), RefreshTimes(refreshTimes) {}

    // 4 the fixed hero shop, 5 the hero-strengthening shop, 6 the trial-land shop.
    int ShopType = 0;
    // The panel's store type; 12 for the trial-land shop.
    int PanelType = 0;
    std::vector<std::shared_ptr<VOExchangeGiftData>> GiftList;
    // Refreshes used today; 0 for a fixed panel.
    int RefreshTimes = 0;
};

} // namespace game
