// The content check of the mall's chests: the three chest rows, and the card pools their openings draw
// from at player level 1: each chest's group, its guaranteed group (times ten) for the classic and the
// supreme chest, and its hero-fragment group (times a hundred) for the extra draw.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRechargeLib.h"

namespace game {

namespace {

// The RechargeType that marks a row as one of the mall's chests.
constexpr int ChestType = 12;
constexpr size_t ChestCount = 3;
constexpr int FirstLevel = 1;

// A group qualifies with at least one pool row whose unlock level is 1 or lower; a group whose
// rows all unlock at level 2 or later fails.
bool HasPoolAtFirstLevel(const fw::DataTable<DRCardPool>* pools, int group) {
    if (pools == nullptr) return false;
    for (const DRCardPool* pool : pools->Rows())
        if (pool->CardRewardGroup() == group && pool->CardRewardUnlock() <= FirstLevel) return true;
    return false;
}

} // namespace

std::vector<ContentViolation> ContentCheck::CheckChests(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* recharges = tables.GetDataTable<DRRechargeLib>();
    // An empty table is treated like an absent one, so neither is reported as lacking its chests.
    if (recharges == nullptr || recharges->Rows().empty()) return out;
    std::vector<const DRRechargeLib*> chests;
    // Table order matters: a chest's position in this list decides below which groups it needs.
    for (const DRRechargeLib* row : recharges->Rows())
        if (row->RechargeType() == ChestType) chests.push_back(row);
    if (chests.size() != ChestCount) {
        // With too many chests the finding names the first surplus row, at index 3; with too few
        // there is no such row and the id is 0.
        out.push_back({"RechargeLib", chests.size() > ChestCount ? chests[ChestCount]->Id() : 0,
                       "RechargeType",
                       fw::Text::Format("the mall sells three chests (rows of type {0}), not {1}", ChestType,
                                        chests.size())});
    }
    const auto* pools = tables.GetDataTable<DRCardPool>();
    // Runs even after a wrong count, so both bounds are needed: two chests are checked as far as
    // they go, and a fourth is ignored.
    for (size_t index = 0; index < chests.size() && index < ChestCount; ++index) {
        const DRRechargeLib& chest = *chests[index];
        const ListListInt& item = chest.RechargeItem();
        // Must come before item[0][1] is read.
        if (item.empty() || item[0].size() < 3) {
            out.push_back({"RechargeLib", chest.Id(), "RechargeItem",
                           "a chest's first entry is [kind, card group, cards per opening]"});
            continue;
        }
        const int group = item[0][1];
        struct Need {
            int group;
            const char* what;
        };
        std::vector<Need> needs{{group, "its card group"}};
        // The first chest has no guaranteed group. For card group 12, chest 0 needs groups 12 and
        // 1200, while chests 1 and 2 need 12, 120 and 1200.
        if (index >= 1) needs.push_back({group * 10, "its guaranteed group (every tenth opening)"});
        needs.push_back({group * 100, "its hero-fragment group (the extra draw)"});
        // Each group without a pool gives its own finding; without the CardPool table none is
        // reported.
        for (const Need& need : needs)
            if (pools != nullptr && !HasPoolAtFirstLevel(pools, need.group))
                out.push_back({"RechargeLib", chest.Id(), "RechargeItem",
                               fw::Text::Format("{0} {1} has no CardPool row at player level {2}", need.what,
                                                need.group, FirstLevel)});
    }
    return out;
}

} // namespace game
