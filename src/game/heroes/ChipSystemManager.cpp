#include "game/heroes/ChipSystemManager.h"
#include "game/core/ModuleStart.h"

#include <optional>
#include <string_view>

#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/ChipSystemService.h"

namespace game {

void ChipSystemManager::Init() {
    ModuleStart::LoadOrCreate<ChipSystemService>({.load = [this](std::string_view text) { LoadData(text); },
                                                  .create = [this] { m_DBData = MakeDB<DBChipSystemInfo>(); },
                                                  .save = [this] { return SaveData(); },
                                                  .saveWhen = ModuleStart::SaveWhen::Created});
    InitDrChipLibs();
}

void ChipSystemManager::LoadData(std::optional<std::string_view> sourceData) {
    ChipSystemService& service = ChipSystemService::Instance();
    service.LoadData(sourceData);
    m_DBData = service.chipSystemInfo != nullptr ? service.chipSystemInfo : MakeDB<DBChipSystemInfo>();
}

bool ChipSystemManager::SaveData() {
    ChipSystemService& service = ChipSystemService::Instance();
    service.chipSystemInfo = m_DBData;
    return service.SaveData();
}

void ChipSystemManager::InitDrChipLibs() {
    m_DrData.clear();
    for (const DRSkillChipLib* row : DataTableUtility::GetAllChipsLib())
        m_DrData[row->SkillId()].push_back(row);
}

std::vector<const DRSkillChipLib*> ChipSystemManager::GetSkillDrChipData(int skillId) const {
    auto it = m_DrData.find(skillId);
    return it != m_DrData.end() ? it->second : std::vector<const DRSkillChipLib*>{};
}

std::vector<DBRef<DBChipInfo>> ChipSystemManager::GetUnlockChips(int skillId) const {
    std::vector<DBRef<DBChipInfo>> chips;
    if (m_DBData == nullptr) return chips;
    for (const DBRef<DBChipInfo>& chip : m_DBData->ChipInfos) {
        if (chip != nullptr && chip->SkillId == skillId) chips.push_back(chip);
    }
    return chips;
}

} // namespace game
