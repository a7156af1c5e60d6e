// The content check of the evolution families the skill choice offers.
#include <map>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"

namespace game {

std::vector<ContentViolation> ContentCheck::CheckEvolutionFamilies(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* evolutions = tables.GetDataTable<DRNewMaxSkillPPF>();
    if (evolutions == nullptr) return out;
    // The evolution page has three icons, one per row of the family in table order.
    constexpr int MostRows = 3;
    std::map<int, int> seen;
    for (const DRNewMaxSkillPPF* row : evolutions->Rows()) {
        const int count = ++seen[row->SkillSignID()];
        if (count == MostRows + 1)
            out.push_back({"NewMaxSkillPPF", row->Id(), "SkillSignID",
                           fw::Text::Format("skill {0} has more than {1} evolutions; the choice shows {1}",
                                            row->SkillSignID(), MostRows)});
    }
    return out;
}

} // namespace game
