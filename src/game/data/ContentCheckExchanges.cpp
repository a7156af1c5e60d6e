// The content check of the exchange shops: prices in a held item, draws from card groups that have a
// pool for a new player, and the surprise offer leading the hero-strengthening shop.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRechargeLib.h"

namespace game {

namespace {

// The three shop types must stay consecutive, with the fixed shop lowest and the trial land
// highest, because the check below selects them by range.
constexpr int FixedShopType = 4;
constexpr int RoleShopType = 5;
constexpr int TrialLandShopType = 6;
constexpr int ItemPriceKind = 3;
constexpr int ItemRewardKind = 1;
constexpr int SurpriseOfferId = 10302;
constexpr int SurpriseItem = 1002;
constexpr int FirstPlayerLevel = 1;

// Takes the table by reference, so the caller tests for its absence first. One row of the group
// unlocked at level 1 or lower is enough.
bool HasPoolAtFirstLevel(const fw::DataTable<DRCardPool>& pools, int group) {
    for (const DRCardPool* pool : pools.Rows())
        if (pool->CardRewardGroup() == group && pool->CardRewardUnlock() <= FirstPlayerLevel) return true;
    return false;
}

} // namespace

// Walks the recharge rows once for prices and draws, remembering the first hero-strengthening
// offer on the way, then checks the surprise offer by itself.
std::vector<ContentViolation> ContentCheck::CheckExchangeShops(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* recharges = tables.GetDataTable<DRRechargeLib>();
    if (recharges == nullptr) return out;
    const auto* pools = tables.GetDataTable<DRCardPool>();
    const DRRechargeLib* firstRolled = nullptr;
    for (const DRRechargeLib* row : recharges->Rows()) {
        const int type = row->RechargeType();
        if (type < FixedShopType || type > TrialLandShopType) continue;
        const ListFloat& price = row->RechargePrice();
        // The size test guards price[0]. Prices are floats, so the kind is cast to int before
        // comparing: 3.0 matches 3.
        if (price.size() < 3 || static_cast<int>(price[0]) != ItemPriceKind)
            out.push_back({"RechargeLib", row->Id(), "RechargePrice",
                           "an exchange offer is priced [3, currency item, price]"});
        // Stands before the skips below, so a row with an empty RechargeItem still counts as the
        // shop's first offer.
        if (type == RoleShopType && firstRolled == nullptr) firstRolled = row;
        // Rows of the fixed shop have only their price checked.
        if (type == FixedShopType || row->RechargeItem().empty()) continue;
        const ListInt& reward = row->RechargeItem()[0];
        // Reward kind 1 names an item directly; for other kinds reward[1] is read as a card group
        // and needs a pool. A reward shorter than two numbers is passed over here without a
        // finding.
        if (reward.size() < 2 || reward[0] == ItemRewardKind || pools == nullptr) continue;
        if (!HasPoolAtFirstLevel(*pools, reward[1]))
            out.push_back(
                {"RechargeLib", row->Id(), "RechargeItem",
                 fw::Text::Format("the offer draws from card group {0}, which has no CardPool row at "
                                  "player level 1",
                                  reward[1])});
    }
    // Depends on table order, not on the lowest id. With no row of this type there is no finding.
    if (firstRolled != nullptr && firstRolled->Id() != SurpriseOfferId)
        out.push_back({"RechargeLib", firstRolled->Id(), "Id",
                       fw::Text::Format("the first hero-strengthening offer must be the surprise offer {0}",
                                        SurpriseOfferId)});
    // Checked whatever its RechargeType is. If the row is absent, this block adds nothing.
    if (const DRRechargeLib* surprise = recharges->Row(SurpriseOfferId)) {
        const ListListInt& items = surprise->RechargeItem();
        // The tests run left to right so that items[0] is read only when present. [1,1002,5]
        // passes, [1,1002] is too short, and the count is not examined.
        if (items.empty() || items[0].size() < 3 || items[0][0] != ItemRewardKind ||
            items[0][1] != SurpriseItem)
            out.push_back({"RechargeLib", SurpriseOfferId, "RechargeItem",
                           fw::Text::Format("the surprise offer gives [1, {0}, count]", SurpriseItem)});
    }
    return out;
}

} // namespace game
