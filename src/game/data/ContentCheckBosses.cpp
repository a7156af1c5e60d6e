// The content check of the boss rows: every skill a boss names has its monster-skill row, so a boss
// never comes on stage with a skill its registry cannot build.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"

namespace game {

std::vector<ContentViolation> ContentCheck::CheckBosses(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* monsters = tables.GetDataTable<DRMonsterBase>();
    const auto* skills = tables.GetDataTable<DRMonsterSkill>();
    if (monsters == nullptr) return out;
    constexpr int BossType = 4;
    for (const DRMonsterBase* row : monsters->Rows()) {
        if (row->MonsterType() != BossType) continue;
        for (int skill : row->Skill())
            if (skill != 0 && (skills == nullptr || skills->Row(skill) == nullptr))
                out.push_back(
                    {"MonsterBase", row->Id(), "Skill",
                     fw::Text::Format("monster skill {0} is not in the MonsterSkill table", skill)});
    }
    return out;
}

} // namespace game
