#pragma once
// Relics: wearing, levels, talents, boxes and grid slots, kept in the "Relic" module.
// So far the manager loads or builds the module, gives every unlocked hero its grid slots (opening
// those its level reaches) and follows the hero changes the slots depend on; the relic operations
// come later.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBRelicBoxInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/IHeroRelics.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class DBNewRoleInfo;
class DRRelicStarLevelLib;

class RelicManager : public SingletonBase<RelicManager>, public IHeroRelics {
    friend class SingletonBase<RelicManager>;

public:
    // The relic a new player starts with.
    static constexpr int FirstRelicId = 21601;
    // The keys of the relic boxes.
    static constexpr int RelicBoxKeyIds[] = {6001, 6002, 6003};

    // Loads or builds the manager's state, derives the hero grid slots, saves, and follows hero
    // unlocks, level-ups and breakthroughs; called by the start-up preparation.
    void Init();
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    // A fresh box, no grids, no relics but one copy of the first relic.
    void InitData();
    // Gives every unlocked hero its grid list and opens the grids its level reaches.
    void DealData();
    bool SaveData();

    // Adds copies of one relic; a new relic gets a record (worn when the addition says so).
    void AddRelic(int relicId, int number, bool wear);
    // The hero's grid list, or null.
    const DBList<DBRef<DBRelicGridInfo>>* GetRoleRelicGridInfo(int roleId) const;
    int GetHaveRelicNumber(int relicId) const;

    // What the menu's red dots ask of the relics. A relic box key (item 6001, 6002 or 6003) is held.
    bool HasRelicBoxKey() const;
    // The heroes owning 3 copies of a relic that has a next level; the hero has an open empty grid and
    // relics to fill it; the talent (40001, 40002 or 40003) has an addition whose dot was not dismissed.
    // Relic levels, wearing and talents are not built yet: no hero, and false.
    std::vector<int> GetCanRelicLevelUpRoleList() const { return {}; }
    bool RoleIsRelicWear(int roleId) const {
        (void)roleId;
        return false;
    }
    bool ShowRelicTalentRedtag(int roleId, int talentType) const {
        (void)roleId;
        (void)talentType;
        return false;
    }

    // ---- What worn relics give (a relic is worn in an open grid of the hero) ----
    // The property entries (kind, value in thousandths) of the hero's worn relics, in grid order; empty
    // for a hero without grids or worn relics.
    std::vector<std::pair<int, int>> GetRelicPropertyAddition(int roleId) const;
    // The talent's value for the hero, in thousandths: the value of the last talent row of the type
    // whose unlock count the hero's worn relics reach (each entry of the type on a worn relic counts);
    // 0 when none is reached.
    int GetRoleRelicTalentAddition(int roleId, int talentType) const;
    // The hero's combat-power multiple from its worn relics: the sum of their Reliccombatpower times
    // 0.001; 0 for a hero without grids or worn relics.
    float GetRelicCombatpowerAddition(int roleId) const override;
    bool IsSubscribed() const { return m_Subscribed; }

private:
    RelicManager() = default;

    void Subscribe(bool on);
    void OnRoleUnLock(void* sender, const fw::GameEventArgs& args);
    void OnRoleLevelUp(void* sender, const fw::GameEventArgs& args);
    void OnRoleBreakThrough(void* sender, const fw::GameEventArgs& args);
    void CreateNewGridData(int roleId);
    void CheckRoleGridUnLock(const DBNewRoleInfo& role, bool save);
    std::vector<const DRRelicStarLevelLib*> WornRelics(int roleId) const;

    DBRef<DBRelicBoxInfo> m_BoxData;
    DBDict<int, DBList<DBRef<DBRelicGridInfo>>> m_GridData;
    DBDict<int, DBRef<DBRelicInfo>> m_AllHaveRelic;
    DBDict<int, bool> m_ShowRelicTalentRed;
    bool m_Subscribed = false;
};

} // namespace game
