// The content check of the offline reward: the offline levels start at level 1 and price every paid
// quick hang-up.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DROffLineReward.h"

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

} // namespace game
