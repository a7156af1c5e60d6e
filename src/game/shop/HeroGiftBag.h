#pragma once
// The hero gift pack (card row 1003): its product is bought once for money and grants the product's
// items; from then on a daily reward, the card row's rewards, is collected once per daily period. Both
// the purchase and the next collection moment live in the settings store, not in the player database.
#include <memory>
#include <string>
#include <vector>

#include "game/heroes/CommonGetRewardFormData.h"

namespace game {

class DRRechargeLib;
class DRSuperCardGiftBagLib;

class HeroGiftBag {
public:
    HeroGiftBag() = delete;

    static constexpr int CardId = 1003;
    static constexpr const char* BoughtKey = "IsByHeroGift";
    static constexpr const char* TimeKey = "ByHeroGiftTime";
    static constexpr const char* Position = "英雄礼包";
    static constexpr const char* DailyReason = "英雄礼包奖励";

    // The card row of the pack (throws when the table has none) and its product's recharge row.
    static const DRSuperCardGiftBagLib& Card();
    static const DRRechargeLib& Product();
    // The pack's product number, 0 when the card table has no row 1003.
    static int ProductId();

    static bool IsBought();
    // The daily reward may be collected: now is at or after the stored moment (none stored: now).
    static bool CanGetAward();

    // A paid purchase of the pack: marks it bought, grants the product's items (":" + product number)
    // and shows them, fires DBSuperCardGiftBagEvent. Answers whether it was applied; items that cannot be
    // granted apply nothing.
    static bool BuyResult(int cardId, const std::vector<std::vector<int>>& rewards);
    // Collects the daily reward when it is due: granted under DailyReason and shown, the event fired, the
    // next moment set to the next daily refresh and saved. Answers whether it collected.
    static bool GetAward();
    // A restored order of the pack's product, applied as a purchase. An order of a pack already bought
    // is applied with nothing granted (the pack is sold once).
    static bool RecoverBuy(int productId);
};

} // namespace game
