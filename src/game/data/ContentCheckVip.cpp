// The content check of the VIP tables and the ad-free packs: the level chain the experience climbs, the
// rows a level names and the products the shop sells for them.
#include <algorithm>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipDaliy.h"
#include "game/data/meta/DRVipPrivilegeLib.h"

namespace game {

namespace {

// The recharge kind of the ad-free packs, and the packs the ad-free offer shows.
constexpr int AdFreeRechargeType = 10;
// CheckVip looks these ids up one by one in the recharge table and compares the kind of each row
// it finds with AdFreeRechargeType.
constexpr int AdFreePacks[] = {10001, 10002};
// The diamond price of a privilege gift is element 2 of its RechargePrice.
constexpr size_t GiftPriceIndex = 2;

// A missing table counts as having no rows, so a reference into it is reported as dangling instead
// of being passed over.
template <class Row> bool HasRow(const fw::DataTable<Row>* table, int id) {
    return table != nullptr && table->HasRow(id);
}

} // namespace

// Walks the VIP rows once in the order Rows() gives them, comparing each with the one before, then
// checks the ad-free packs. Violations pile up in out, so one bad row does not hide the next.
// Without a VIP table the walk is skipped, but the packs are still checked.
std::vector<ContentViolation> ContentCheck::CheckVip(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* recharges = tables.GetDataTable<DRRechargeLib>();
    if (const auto* vips = tables.GetDataTable<DRVip>()) {
        const auto* privileges = tables.GetDataTable<DRVipPrivilegeLib>();
        const auto* dailies = tables.GetDataTable<DRVipDaliy>();
        const DRVip* previous = nullptr;
        for (const DRVip* row : vips->Rows()) {
            if (previous == nullptr && row->VIPgrade() != 0)
                out.push_back({"Vip", row->Id(), "VIPgrade",
                               fw::Text::Format("the first VIP row is grade {0}, not 0", row->VIPgrade())});
            // With ids 1, 2, 4 the last row is reported as having to be 3. A row with id 5 after
            // it passes, since it is compared with 4.
            if (previous != nullptr && row->Id() != previous->Id() + 1)
                out.push_back(
                    {"Vip", row->Id(), "Id",
                     fw::Text::Format("the row after VIP row {0} must be {1}: the next level is id + 1",
                                      previous->Id(), previous->Id() + 1)});
            if (previous != nullptr && row->VIPgrade() != previous->VIPgrade() + 1)
                out.push_back({"Vip", row->Id(), "VIPgrade",
                               fw::Text::Format("grade {0} does not follow grade {1} by one", row->VIPgrade(),
                                                previous->VIPgrade())});
            // Unlike the pack and gift columns below, a 0 in this list gets no exemption and is
            // looked up like any other id.
            for (int id : row->VIPprivilege())
                if (!HasRow(privileges, id))
                    out.push_back({"Vip", row->Id(), "VIPprivilege",
                                   fw::Text::Format("privilege {0} has no VipPrivilegeLib row", id)});
            // 0 means the level has no daily pack, so only other values need a row.
            if (row->Dailypack() != 0 && !HasRow(dailies, row->Dailypack()))
                out.push_back({"Vip", row->Id(), "Dailypack",
                               fw::Text::Format("daily pack {0} has no VipDaliy row", row->Dailypack())});
            if (row->VIPgiftbag() != 0) {
                // This test must come first: once it passes, recharges is not null and holds the
                // row, which the price test below dereferences. A price list of two elements is
                // reported, one of three passes.
                if (!HasRow(recharges, row->VIPgiftbag()))
                    out.push_back({"Vip", row->Id(), "VIPgiftbag",
                                   fw::Text::Format("gift {0} has no RechargeLib row", row->VIPgiftbag())});
                else if (recharges->Row(row->VIPgiftbag())->RechargePrice().size() <= GiftPriceIndex)
                    out.push_back(
                        {"RechargeLib", row->VIPgiftbag(), "RechargePrice",
                         "a VIP gift's diamond price is element 2 of RechargePrice, which it lacks"});
            }
            // Moves on even after a violation, so a single gap in the chain is reported once and
            // not on all later rows.
            previous = row;
        }
    }
    if (recharges != nullptr) {
        for (int id : AdFreePacks) {
            // An id without a row is passed over here; only the kind of an existing pack is
            // compared.
            const DRRechargeLib* pack = recharges->Row(id);
            if (pack != nullptr && pack->RechargeType() != AdFreeRechargeType)
                out.push_back({"RechargeLib", id, "RechargeType",
                               fw::Text::Format("the ad-free pack is of kind {0}, not {1}",
                                                pack->RechargeType(), AdFreeRechargeType)});
        }
    }
    return out;
}

} // namespace game
