// The content check of what the ready-battle form reads of the chapter stages.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterStage.h"

namespace game {

// Requires each chapter stage to allow between 1 and 5 heroes, both ends included, and reports one
// violation per stage outside that range. A limit of 0 is therefore an error, not "no limit";
// without the stage table nothing is reported.
std::vector<ContentViolation> ContentCheck::CheckReadyBattleLimits(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* stages = tables.GetDataTable<DRChapterStage>();
    if (stages == nullptr) return out;
    constexpr int MostHeroes = 5;
    for (const DRChapterStage* stage : stages->Rows()) {
        const int limit = stage->BattleRoleLimited();
        if (limit < 1 || limit > MostHeroes)
            out.push_back({"ChapterStage", stage->Id(), "BattleRoleLimited",
                           fw::Text::Format("{0} heroes is outside 1 to {1}", limit, MostHeroes)});
    }
    return out;
}

} // namespace game
