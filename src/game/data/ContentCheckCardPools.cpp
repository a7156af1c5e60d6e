// The content check of the card pools and of the recruit libraries' big guarantee: the shapes their
// draws rely on.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRecruitLib.h"
#include "game/data/meta/LibWeight.h"

namespace game {

// Joins the numbers with commas and no spaces: {7, 2, 5} gives "[7,2,5]", and an empty entry gives
// "[]".
std::string ContentCheck::EntryText(const std::vector<int>& entry) {
    std::string text = "[";
    for (size_t i = 0; i < entry.size(); ++i)
        text += (i == 0 ? "" : ",") + std::to_string(entry[i]);
    return text + "]";
}

namespace {

std::string Show(const ListInt& entry) {
    return ContentCheck::EntryText(entry);
}

} // namespace

// The two tables are checked independently, so a missing one skips only its own block. One row can
// add several findings.
std::vector<ContentViolation> ContentCheck::CheckCardPools(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    if (const auto* pools = tables.GetDataTable<DRCardPool>()) {
        // Indexed by the same position as LibWeight::Library, so the names must stay in that order
        // and there must be at least CardPoolPositionCount of them.
        static constexpr const char* columns[] = {"NormalLib", "ExpItemLib", "StarItemLib", "RoleCardLib",
                                                  "EquipCardLib"};
        for (const DRCardPool* pool : pools->Rows()) {
            // A wrong weight count does not stop the row: its libraries are still checked below,
            // as they do not depend on the weights.
            if (pool->LibWeight().size() != static_cast<size_t>(LibWeight::CardPoolPositionCount))
                out.push_back({"CardPool", pool->Id(), "LibWeight",
                               fw::Text::Format("LibWeight holds {0} weights; it needs {1}, one per library",
                                                pool->LibWeight().size(), LibWeight::CardPoolPositionCount)});
            for (int position = 0; position < LibWeight::CardPoolPositionCount; ++position) {
                // The pointer is dereferenced untested, so Library must return a list for each
                // position from 0 to CardPoolPositionCount - 1.
                for (const ListInt& entry : *LibWeight::Library(*pool, position)) {
                    // Exactly four numbers: [1001,1,5] and [1001,1,5,10,0] are both reported. The
                    // values themselves, such as a minimum above the maximum, are not compared.
                    if (entry.size() != 4)
                        out.push_back(
                            {"CardPool", pool->Id(), columns[position],
                             "an item entry is [item id, minimum, maximum, weight], not " + Show(entry)});
                }
            }
        }
    }
    if (const auto* libs = tables.GetDataTable<DRRecruitLib>()) {
        for (const DRRecruitLib* lib : libs->Rows()) {
            for (const ListInt& entry : lib->BigGuarantLib())
                if (entry.size() != 2)
                    out.push_back({"RecruitLib", lib->Id(), "BigGuarantLib",
                                   "a hero entry is [hero id, weight], not " + Show(entry)});
            // The recruit form shows a banner's rate-up heroes in its three hero places.
            if (lib->ProbabilityUp().size() != 3)
                out.push_back(
                    {"RecruitLib", lib->Id(), "ProbabilityUp",
                     fw::Text::Format("the rate-up list names {0} heroes; the recruit form shows three",
                                      lib->ProbabilityUp().size())});
        }
    }
    return out;
}

} // namespace game
