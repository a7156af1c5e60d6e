// The content check of the offline reward and the vault: the offline levels start at level 1 and price
// every paid quick hang-up; every vault is sold as the product of its own id, a vault product.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DROffLineReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVaultLib.h"

namespace game {

std::vector<ContentViolation> ContentCheck::CheckOffLineRewards(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* offline = tables.GetDataTable<DROffLineReward>();
    if (offline == nullptr || offline->Rows().empty()) return out;
    bool firstLevel = false;
    for (const DROffLineReward* row : offline->Rows()) {
        firstLevel = firstLevel || row->Offlinelevel() == 1;
        const int prices = static_cast<int>(row->Bezahlenaufgelegt().size());
        if (prices < row->HangupMaxNum())
            out.push_back({"OffLineReward", row->Id(), "Bezahlenaufgelegt",
                           fw::Text::Format("{0} prices for {1} paid quick hang-ups a day", prices,
                                            row->HangupMaxNum())});
    }
    if (!firstLevel)
        out.push_back({"OffLineReward", offline->Rows().front()->Id(), "Offlinelevel",
                       "no row of offline level 1, the level a new player starts at"});
    return out;
}

std::vector<ContentViolation> ContentCheck::CheckVaults(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* vaults = tables.GetDataTable<DRVaultLib>();
    if (vaults == nullptr) return out;
    const auto* recharge = tables.GetDataTable<DRRechargeLib>();
    for (const DRVaultLib* row : vaults->Rows()) {
        // The store is paid for the product of the vault's id; the grant and the price read RechargeId.
        if (row->RechargeId() != row->Id())
            out.push_back({"VaultLib", row->Id(), "RechargeId",
                           fw::Text::Format("product {0} is not the vault's own id {1}", row->RechargeId(),
                                            row->Id())});
        const DRRechargeLib* product = recharge != nullptr ? recharge->Row(row->RechargeId()) : nullptr;
        if (product == nullptr)
            out.push_back({"VaultLib", row->Id(), "RechargeId",
                           fw::Text::Format("product {0} has no RechargeLib row", row->RechargeId())});
        else if (product->RechargeType() < 21 || product->RechargeType() > 23)
            out.push_back({"RechargeLib", product->Id(), "RechargeType",
                           fw::Text::Format("vault {0}'s product is of type {1}, not 21 to 23", row->Id(),
                                            product->RechargeType())});
    }
    return out;
}

} // namespace game
