#pragma once
// Skill chips the player bought and equipped, kept in the "ChipSystem" module, and the chip table
// grouped by skill.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBChipSystemInfo.h"
#include "game/database/DBTypes.h"

namespace game {

class DRSkillChipLib;

class ChipSystemManager : public SingletonBase<ChipSystemManager> {
    friend class SingletonBase<ChipSystemManager>;

public:
    // Loads the "ChipSystem" module, or builds an empty record and saves it; then groups the chip
    // table by skill.
    void Init();
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();

    // The chip rows of a skill in table order; empty when it has none.
    std::vector<const DRSkillChipLib*> GetSkillDrChipData(int skillId) const;
    // Every chip record of a skill, equipped or not.
    std::vector<DBRef<DBChipInfo>> GetUnlockChips(int skillId) const;

private:
    ChipSystemManager() = default;

    void InitDrChipLibs();

    DBRef<DBChipSystemInfo> m_DBData;
    std::map<int, std::vector<const DRSkillChipLib*>> m_DrData;
};

} // namespace game
