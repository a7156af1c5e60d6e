/*
 * Static shortcuts that forward to the current shop, or answer for its absence with failure, an
 * empty text, zero or false, so callers need no null check of their own.
 */
#include "game/ui/IShopServices.h"

#include <utility>

namespace game {

void IShopServices::PayOrFail(int productId, PayCallBack callBack) {
    if (IShopServices* shop = Current()) {
        shop->Pay(productId, std::move(callBack));
    } else if (callBack) {
        callBack(false, "没有商店");
    }
}

std::string IShopServices::PriceOf(int productId) {
    const IShopServices* shop = Current();
    return shop != nullptr ? shop->GetGoodsPrice(productId) : std::string();
}

int IShopServices::TicketCount() {
    const IShopServices* shop = Current();
    return shop != nullptr ? shop->GetAdsTicketNum() : 0;
}

bool IShopServices::AdsRemoved() {
    const IShopServices* shop = Current();
    return shop != nullptr && shop->HasAdRemoval();
}

} // namespace game
