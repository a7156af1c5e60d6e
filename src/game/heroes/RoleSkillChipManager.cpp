/*
 * Flattens the equipped chips of a hero's skills into one sum per skill and chip type, so a later
 * query costs two map lookups and no table access. Until Init has run, the queries answer 0 or
 * null.
 */
#include "game/heroes/RoleSkillChipManager.h"

#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/ChipSystemManager.h"

namespace game {

void RoleSkillChipManager::Init() {
    m_SkillChips.clear();
    const ChipSystemManager& chips = ChipSystemManager::Instance();
    for (const int skillId : m_OwnerSkillIds) {
        // A skill id listed twice is summed once, as the second insertion fails. A skill without
        // chips keeps an empty map, so GetSkillChips gives null only for unlisted skills.
        if (!m_SkillChips.try_emplace(skillId).second) continue;
        std::map<ChipType, float>& sums = m_SkillChips[skillId];
        for (const DBRef<DBChipInfo>& chip : chips.GetEquipChipDbInfos(skillId)) {
            const DRSkillChipLib& row = DataTableUtility::GetOneChipsLib(chip->ChipId);
            sums[static_cast<ChipType>(row.Chiptype())] += row.Chipvalue();
        }
    }
}

float RoleSkillChipManager::GetChipValue(int skillId, ChipType chipType) const {
    const std::map<ChipType, float>* sums = GetSkillChips(skillId);
    if (sums == nullptr) return 0.f;
    auto it = sums->find(chipType);
    return it != sums->end() ? it->second : 0.f;
}

const std::map<ChipType, float>* RoleSkillChipManager::GetSkillChips(int skillId) const {
    auto it = m_SkillChips.find(skillId);
    return it != m_SkillChips.end() ? &it->second : nullptr;
}

} // namespace game
