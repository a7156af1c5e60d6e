#include "game/heroes/RoleSkillChipManager.h"

#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/ChipSystemManager.h"

namespace game {

float RoleSkillChipManager::GetChipValue(int skillId, ChipType kind) const {
    float sum = 0.f;
    for (const DRSkillChipLib* row : ChipSystemManager::Instance().GetSkillDrChipData(skillId)) {
        if (row == nullptr || row->Chiptype() != static_cast<int>(kind)) continue;
        for (const auto& chip : ChipSystemManager::Instance().GetUnlockChips(skillId))
            if (chip && chip->ChipId == row->Id() && chip->IsEquipment) sum += row->Chipvalue();
    }
    return sum;
}

} // namespace game
