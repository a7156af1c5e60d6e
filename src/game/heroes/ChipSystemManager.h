#pragma once
// Skill chips the player bought and equipped, kept in the "ChipSystem" module, and the chip table
// grouped by skill. A bought chip is equipped at once; equipping does not limit how many chips of a
// skill are worn. No screen buys, equips or takes off chips yet.
#include <functional>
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
    // The equipped records of a skill.
    std::vector<DBRef<DBChipInfo>> GetEquipChipDbInfos(int skillId) const;
    // The summed combat power of the skill's equipped chips (0 when none). A record whose chip has no
    // table row throws the table's missing-row error.
    int GetChipCe(int skillId) const;
    // The chip's row when some record of that chip is equipped, else null (a missing row throws).
    const DRSkillChipLib* GetEquipChipDrInfo(int chipId) const;

    // Buys a chip of the hero's skill for its diamond price and equips it. A chip already owned is
    // refused without a charge (false). Short of diamonds, the shortage dialog opens when purchases
    // are on; choosing the shop there runs chipCallBack. True when the chip was bought.
    bool BuyChip(int roleId, int skillId, int chipId, const std::function<void()>& chipCallBack = {});
    // Puts an owned chip on or takes it off: saves, runs callBack, then fires DBSkillChipRelatedEvent.
    // A chip never bought logs an error and changes nothing (false).
    bool EquipChip(int roleId, int skillId, int chipId, const std::function<void()>& callBack = {});
    bool UninstallChip(int roleId, int skillId, int chipId, const std::function<void()>& callBack = {});
    // Takes off every chip of the skill with one event; a skill without chips logs a warning.
    void UninstallAllChip(int roleId, int skillId);

private:
    ChipSystemManager() = default;

    void InitDrChipLibs();
    DBRef<DBChipInfo> FindChip(int skillId, int chipId) const;
    bool SetEquipped(int roleId, int skillId, int chipId, bool equipped,
                     const std::function<void()>& callBack);

    DBRef<DBChipSystemInfo> m_DBData;
    std::map<int, std::vector<const DRSkillChipLib*>> m_DrData;
};

} // namespace game
