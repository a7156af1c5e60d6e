#pragma once
// What the shared forms and the quick offers ask of the shop: a store purchase of a product, its price
// text, the advertisement tickets and the permanent ad removal. The mall manager implements it; without
// one a purchase fails at once, no price is known, no ticket is held and ads are not removed.
#include <functional>
#include <string>

#include "game/base/SingleImplementation.h"

namespace game {

class IShopServices : public SingleImplementation<IShopServices> {
public:
    using PayCallBack = std::function<void(bool success, const std::string& message)>;
    virtual ~IShopServices() = default;

    // Buys the product and answers once (or never without a network).
    virtual void Pay(int productId, PayCallBack callBack) = 0;
    // The store's price text of the product, or the table's fallback.
    virtual std::string GetGoodsPrice(int productId) const = 0;
    virtual int GetAdsTicketNum() const = 0;
    // The choice between watching (ads) and spending a ticket (noAds); offered only while a ticket is
    // held.
    virtual void OpenTicketFormOrJustUse(std::function<void()> ads, std::function<void()> noAds) = 0;
    // Advertisements are removed for good.
    virtual bool HasAdRemoval() const = 0;

    // The same, through the live shop or as "nothing there".
    static void PayOrFail(int productId, PayCallBack callBack);
    static std::string PriceOf(int productId);
    static int TicketCount();
    static bool AdsRemoved();

protected:
    IShopServices() : SingleImplementation(this) {}
};

} // namespace game
