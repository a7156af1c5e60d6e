// The content check of the mall's gifts: the first-charge days, the products the recommended-gift
// rules open and the advertisements an exchange gift needs.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DRGiftReward.h"
#include "game/data/meta/DRRechargeLib.h"

namespace game {

namespace {

// Tests three things against the recharge table: that the fixed first-charge rows exist with the
// right type, that each gift rule points at a product of the recommended type, and that
// advertisement gifts carry a second price element. The violations come out in that order. Without
// recharge rows nothing is reported, and without the rule table only the middle test is skipped.
constexpr int FirstChargeType = 2;
constexpr int FirstChargeDays[] = {2001, 2002, 2003};
constexpr int AdExchangeType = 8;
constexpr int RecommendType = 9;

} // namespace

std::vector<ContentViolation> ContentCheck::CheckMallGifts(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* recharges = tables.GetDataTable<DRRechargeLib>();
    // An empty table counts as not loaded; otherwise each first-charge day would be reported as
    // missing.
    if (recharges == nullptr || recharges->Rows().empty()) return out;
    for (int id : FirstChargeDays) {
        const DRRechargeLib* row = recharges->Row(id);
        // A missing row is reported under the id it should have had, and the else keeps the type
        // test away from a null row.
        if (row == nullptr)
            out.push_back({"RechargeLib", id, "Id", "a first-charge day's row is missing"});
        else if (row->RechargeType() != FirstChargeType)
            out.push_back({"RechargeLib", id, "RechargeType",
                           fw::Text::Format("a first-charge day is of kind {0}, not {1}", row->RechargeType(),
                                            FirstChargeType)});
    }
    if (const auto* rules = tables.GetDataTable<DRGiftReward>()) {
        for (const DRGiftReward* rule : rules->Rows()) {
            const DRRechargeLib* gift = recharges->Row(rule->GiftId());
            // An unknown product and one of another type get the same message; the null test must
            // come first.
            if (gift == nullptr || gift->RechargeType() != RecommendType)
                out.push_back({"GiftReward", rule->Id(), "GiftId",
                               fw::Text::Format("product {0} is no RechargeLib row of type {1}",
                                                rule->GiftId(), RecommendType)});
        }
    }
    // Only the presence of element 1 is tested, not its value: [0, 0] passes and [5] is reported.
    for (const DRRechargeLib* row : recharges->Rows())
        if (row->RechargeType() == AdExchangeType && row->RechargePrice().size() < 2)
            out.push_back({"RechargeLib", row->Id(), "RechargePrice",
                           "an advertisement exchange gift needs its advertisement count at element 1"});
    return out;
}

} // namespace game
