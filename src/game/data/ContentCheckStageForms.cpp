// The content check of the forms a chapter stage opens after its battle.
#include <algorithm>

#include "engine/core/JsonText.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterStage.h"

namespace game {

// Compares the names in WillOpenForms with settings.formIdNames by exact, case-sensitive match and
// reports one violation for each name that matches none. A missing stage table or an empty name
// list gives no violations, because with nothing to compare against every name would count as
// unknown.
std::vector<ContentViolation> ContentCheck::CheckStageWillOpenForms(const fw::DataTableComponent& tables,
                                                                    const Settings& settings) {
    std::vector<ContentViolation> out;
    const std::vector<std::string>& names = settings.formIdNames;
    const auto* stages = tables.GetDataTable<DRChapterStage>();
    if (stages == nullptr || names.empty()) return out;
    for (const DRChapterStage* stage : stages->Rows())
        for (const std::string& name : stage->WillOpenForms())
            if (std::find(names.begin(), names.end(), name) == names.end())
                out.push_back({"ChapterStage", stage->Id(), "WillOpenForms",
                               engine::JsonText::Quoted(name) + " names no form id"});
    return out;
}

} // namespace game
