#pragma once
// The mall's road to the store: paying for a product, the purchase report of each step and the price
// text of a product. The SDK component installs its calls when it starts; with none installed (tools,
// tests without a store) a payment answers failure at once, reports go nowhere and no price is known.
#include <functional>
#include <string>

namespace game {

class VORechargeInfo;

class MallPurchaseRoad {
public:
    MallPurchaseRoad() = delete;

    using PayCallBack = std::function<void(bool success, const std::string& message)>;
    struct Calls {
        // Buys the product (its number as text) and answers once, or never without a network.
        std::function<void(const std::string& productId, PayCallBack callBack)> pay;
        // A purchase step: sent (isBuy) or answered, of that offer, at that position and price.
        std::function<void(bool isBuy, const VORechargeInfo& info, const std::string& buyPos,
                           const std::string& price, bool result)>
            purchase;
        // The store's price text of the product, or the table's fallback.
        std::function<std::string(int id)> goodsPrice;
        // A purchase step of an ad-free pack: sent (isBuy) or answered, of that product, at that price
        // and position.
        std::function<void(bool isBuy, const std::string& id, const std::string& price,
                           const std::string& buyPos, bool result)>
            adFreePurchase;
        // A purchase step of a battle pass or growth fund: sent (isBuy) or answered, of that product, at
        // that price, named by the pass.
        std::function<void(bool isBuy, const std::string& id, const std::string& price,
                           const std::string& goodsName, bool result)>
            battlePassPurchase;
        // A purchase step of any other product: sent (isBuy) or answered, by goods name and id, the
        // count held, the position and the price.
        std::function<void(bool isBuy, const std::string& goodsName, const std::string& goodsId,
                           const std::string& hasNum, const std::string& buyPos, const std::string& price,
                           bool result)>
            goodsPurchase;
    };

    // Empty calls take the road back to none.
    static void Set(Calls calls);
    static bool IsSet();

    static void Pay(const std::string& productId, PayCallBack callBack);
    static void Purchase(bool isBuy, const VORechargeInfo& info, const std::string& buyPos,
                         const std::string& price, bool result);
    static std::string GetGoodsPrice(int id);
    static void AdFreePurchase(bool isBuy, const std::string& id, const std::string& price,
                               const std::string& buyPos, bool result);
    static void BattlePassPurchase(bool isBuy, const std::string& id, const std::string& price,
                                   const std::string& goodsName, bool result);
    static void GoodsPurchase(bool isBuy, const std::string& goodsName, const std::string& goodsId,
                              const std::string& hasNum, const std::string& buyPos, const std::string& price,
                              bool result);
};

} // namespace game
