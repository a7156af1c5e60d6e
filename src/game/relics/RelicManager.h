#pragma once
// Relics: the relics held, every hero's grids (the slots relics are worn in), wearing, levels and
// merging, talents, the relic box and its levels, kept in the "Relic" module; and the records the relic
// forms show, built fresh on each call.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/data/meta/RelicContent.h"
#include "game/database/DBRelicBoxInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/IHeroRelics.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/relics/AddRelicData.h"
#include "game/relics/RelicViews.h"
#include "game/ui/UIFormId.h"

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
    static constexpr int FirstRelicId = RelicContent::FirstRelicId;
    // The keys of the three relic boxes and the card groups they draw from.
    static constexpr int CopperKeyId = 6001;
    static constexpr int SilverKeyId = 6002;
    static constexpr int GoldKeyId = 6003;
    static constexpr int CopperGroup = RelicContent::BoxCardGroups[0];
    static constexpr int SilverGroup = RelicContent::BoxCardGroups[1];
    static constexpr int GoldGroup = RelicContent::BoxCardGroups[2];
    static constexpr int RelicBoxKeyIds[] = {CopperKeyId, SilverKeyId, GoldKeyId};
    // The copies the one-key level-up merges into one of the next row, and the red dot counts.
    static constexpr int MergeCopies = 3;

    // How the manager opens a form (the relic result and talent forms, the menu on its mall page). By
    // default through the UI component; tests take the calls.
    using FormOpener = std::function<void(UIFormId, const std::any&)>;
    // Null restores the default.
    void SetFormOpener(FormOpener opener) { m_OpenForm = std::move(opener); }

    // Loads or builds the manager's state, derives the hero grid slots, saves, and follows hero
    // unlocks, level-ups and breakthroughs; called by the start-up preparation.
    void Init();
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    // A fresh box, no grids, one unworn copy of the first relic.
    void InitData();
    // Gives every unlocked hero its grid list and opens the grids its level reaches, gives every talent
    // its red-dot flag and gathers each hero's relic types.
    void DealData();
    bool SaveData();

    // ---- Grids ----
    // A hero without a grid list gets one grid per grid row, all locked.
    void CreateNewGridData(int roleId);
    // Opens a locked grid of the hero early for its diamond price; the grid unlock event tells how it
    // went. A grid that is not a locked grid of the hero is refused before anything is charged.
    void UnlockGridByDiamond(int roleId, int gridId);

    // ---- Relics ----
    // Adds every entry in order and fires one relic addition event for the list; does not save.
    void AddRelic(const std::vector<std::shared_ptr<AddRelicData>>& data);
    // Adds copies of one relic; a new relic gets a record (worn when the addition says so).
    void AddRelic(int relicId, int number, bool wear);
    // Wears the relic in the grid of its hero, taking off the grid's relic and a worn relic of the same
    // type, or moving the relic from the grid that holds it. Refused with a warning, changing nothing: a
    // relic with no copy, a grid that is not the hero's, a locked grid.
    bool RelicWear(const VORelicItemInfo& selectRelic, int gridId);
    // Takes the worn relic off its grid.
    void RelicUninstall(const VORelicItemInfo& relic);

    // ---- Queries ----
    bool IsWearRelic(int relicId) const;
    // The hero's grids that hold a relic.
    int GetRoleRelicNum(int roleId) const;
    // The hero's grid list, or null.
    const DBList<DBRef<DBRelicGridInfo>>* GetRoleRelicGridInfo(int roleId) const;
    int GetHaveRelicNumber(int relicId) const;
    bool HasNext(int relicId) const;
    // The relic types of the hero's relics that have a record (merged-away ones included).
    const std::set<int>* GetRoleRelicTypes(int roleId) const;

    // ---- Levels and merging ----
    VORelicLevelUpInfo GetRelicLevelUpInfo(const VORelicPropertyInfo& relic) const;
    // Turns the level-up's copies into one copy of the next row (a worn relic stays worn as the next
    // row). Refused, changing nothing, when fewer copies are held than it consumes.
    bool RelicLevelUp(const VORelicLevelUpInfo& relic);
    // Merges every relic of the bag list that has a next row by threes, raising each by one star at
    // most; nothing happens when none can merge.
    void AllRelicLevelUp(const std::vector<VOBagRelicItemInfo>& list);
    // The heroes owning three copies of a relic that has a next row, each once.
    std::vector<int> GetCanRelicLevelUpRoleList() const;

    // ---- Boxes ----
    // Opens number boxes of the key's kind. Keys, the card group's row, the draw and the relics drawn
    // are all checked before a key is spent; a shortage or a fault fires the failure and changes
    // nothing. Answers whether the boxes opened.
    bool OpenRelicBox(int keyId, int number);
    // Adds box experience, rising through the box levels; neither saves nor fires.
    void CalculateBoxLevel(int exp);
    void AddRelicBoxExp(int exp) { CalculateBoxLevel(exp); }
    // A relic box key (item 6001, 6002 or 6003) is held.
    bool HasRelicBoxKey() const;
    bool HasBoxLevelReward() const;
    // Claims every box level reached and not yet claimed, in one grant and one event.
    void ReceiveBoxLevelReward();
    VORelicFormInfo GetRelicInfo() const;
    std::vector<VORelicBoxLevelRewardInfo> GetBoxLevelList() const;
    std::vector<VOUIItemInfo> GetBoxLevelReward(int boxId) const;
    const DBRelicBoxInfo& BoxData() const { return *m_BoxData; }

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
    // The hero has an open empty grid and a relic type it does not wear.
    bool RoleIsRelicWear(int roleId) const;
    // The talent has a value for the hero and its red dot was not dismissed (for all heroes at once).
    bool ShowRelicTalentRedtag(int roleId, int talentType) const;
    // Dismisses the talent's red dot when the hero carries it more than once, then opens the talent form.
    void OpenTalentPopup(int roleId, const VORelicTalentItemInfo& talent);
    VORelicTalentPopupInfo GetRelicTalentPopupInfo(int roleId, int talentType) const;

    // ---- What the relic forms show ----
    // Every unlocked hero, by level and star (highest first), then id.
    std::vector<VORelicRoleInfo> GetRelicRoleInfo() const;
    // The hero's grids and talents; a hero without grids gets them first.
    VORelicWearInfo GetRelicWearInfo(int roleId);
    // One entry per copy of the hero's relics, the worn copy first, then by quality and star.
    std::vector<VOBagRelicItemInfo> GetRoleAllRelicInfo(int roleId) const;
    VORelicPropertyInfo GetRelicPopupInfo(const VORelicItemInfo& relic) const;
    // Per quality, one star-3 relic per type: the table's last such row.
    std::vector<VORelicPokedexInfo> GetRelicPokedexInfo() const;

    bool IsSubscribed() const { return m_Subscribed; }

private:
    RelicManager() = default;

    void Subscribe(bool on);
    void OnRoleUnLock(void* sender, const fw::GameEventArgs& args);
    void OnRoleLevelUp(void* sender, const fw::GameEventArgs& args);
    void OnRoleBreakThrough(void* sender, const fw::GameEventArgs& args);
    void CheckRoleGridUnLock(const DBNewRoleInfo& role, bool save);
    std::vector<const DRRelicStarLevelLib*> WornRelics(int roleId) const;
    int TalentCount(int roleId, int talentType) const;
    void AddRoleRelicType(int relicId);
    // The hero's grid that holds the relic now holds another (a merge keeps the grid worn).
    void ReplaceWornRelic(int roleId, int relicId, int nextRelicId);
    void OpenForm(UIFormId id, const std::any& data) const;

    DBRef<DBRelicBoxInfo> m_BoxData = MakeDB<DBRelicBoxInfo>();
    DBDict<int, DBList<DBRef<DBRelicGridInfo>>> m_GridData;
    DBDict<int, DBRef<DBRelicInfo>> m_AllHaveRelic;
    // Per hero, the relic types of its relics with a record; rebuilt at start-up, never stored.
    std::map<int, std::set<int>> m_RoleRelicTypePool;
    DBDict<int, bool> m_ShowRelicTalentRed;
    bool m_Subscribed = false;
    FormOpener m_OpenForm;
};

} // namespace game
