/*
 * Holds one set of callbacks for the whole program and sends payments, purchase reports and price
 * queries through it. Callers need no check of their own, because a callback that was not
 * installed is tested for at each call. A payment without one is answered with failure, a report
 * is dropped and a price comes back empty.
 */
#include "game/shop/MallPurchaseRoad.h"

#include <utility>

#include "framework/Log.h"

namespace game {

namespace {

MallPurchaseRoad::Calls& Road() {
    // Built on first use, so Set works even when called during static initialization.
    static MallPurchaseRoad::Calls calls;
    return calls;
}

} // namespace

void MallPurchaseRoad::Set(Calls calls) {
    // Replaces the whole set: a callback left empty in the new one is gone, even if the old set
    // had it.
    Road() = std::move(calls);
}

bool MallPurchaseRoad::IsSet() {
    // Judged by the payment call alone; the report and price callbacks may still be empty.
    return static_cast<bool>(Road().pay);
}

void MallPurchaseRoad::Pay(const std::string& productId, PayCallBack callBack) {
    if (Road().pay) {
        Road().pay(productId, std::move(callBack));
        return;
    }
    fw::Log::Error("MallPurchaseRoad.Pay: no store is connected; the purchase of product " + productId +
                   " fails.");
    // This answer comes before Pay returns, so a caller must have its state ready before it pays.
    if (callBack) callBack(false, "没有商店");
}

void MallPurchaseRoad::Purchase(bool isBuy, const VORechargeInfo& info, const std::string& buyPos,
                                const std::string& price, bool result) {
    if (Road().purchase) Road().purchase(isBuy, info, buyPos, price, result);
}

void MallPurchaseRoad::AdFreePurchase(bool isBuy, const std::string& id, const std::string& price,
                                      const std::string& buyPos, bool result) {
    if (Road().adFreePurchase) Road().adFreePurchase(isBuy, id, price, buyPos, result);
}

void MallPurchaseRoad::BattlePassPurchase(bool isBuy, const std::string& id, const std::string& price,
                                          const std::string& goodsName, bool result) {
    if (Road().battlePassPurchase) Road().battlePassPurchase(isBuy, id, price, goodsName, result);
}

void MallPurchaseRoad::GoodsPurchase(bool isBuy, const std::string& goodsName, const std::string& goodsId,
                                     const std::string& hasNum, const std::string& buyPos,
                                     const std::string& price, bool result) {
    if (Road().goodsPurchase) Road().goodsPurchase(isBuy, goodsName, goodsId, hasNum, buyPos, price, result);
}

std::string MallPurchaseRoad::GetGoodsPrice(int id) {
    return Road().goodsPrice ? Road().goodsPrice(id) : std::string();
}

} // namespace game
