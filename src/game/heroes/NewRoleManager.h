#pragma once
// The player's heroes: one record per unlocked hero (level, star, phase, skills and its weapon), the
// four hero teams (0 current, 1 first, 2 second, 3 the current team of hard stages) and the
// breakthrough reward states, kept in the "NewRole" module.
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/DBTypes.h"
#include "game/database/NewRoleService.h"
#include "game/heroes/RoleTryUpResultEnum.h"
#include "game/heroes/VOBreakthroughRewardInfo.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

class DRNewRoleStar;
class DRNewRoleLevel;
class DRNewWeaponStar;
class DRNewWeaponLevel;

class NewRoleManager : public SingletonBase<NewRoleManager> {
    friend class SingletonBase<NewRoleManager>;

public:
    // Slots of a team; 0 marks an empty slot.
    static constexpr int TeamSlotCount = NewRoleService::TeamSlotCount;

    // Loads the "NewRole" module, or builds empty heroes, four empty teams and empty breakthrough
    // records and saves them.
    void Init();
    // Takes the module's collections from the module file, or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData(bool updateRedTag);
    // A stored module without a hard-stage team gets one of empty slots.
    void CheckDifficultyCurrentTeamRoleIdList();
    // The checks of a loaded module: the hard-stage team.
    void CheckData();
    // Throws std::out_of_range naming the hero (and its weapon) and the value when a stored hero or weapon
    // level is below 1, or a level or (star, phase) step has no row of the level or star table that has
    // rows for that hero or weapon: the module is then read from its last good copy.
    void CheckLevels() const;
    // After a version change ("Setting.IsUpdateDB" set), rebuilds every hero's skill entries from its
    // level rows, saves and tells the version check; nothing otherwise. Init runs it after a load.
    void CheckSkillLevelData();
    // After the hero module had to be made new over a save that could not be read, or was read with
    // nobody in the current team: the starting heroes of the game-basics row are unlocked again and put
    // in the current team, so that no battle starts with nobody. Nothing else of the starting pack is
    // granted again. `why` opens the log line.
    void RestoreStartingTeam(const char* why);
    static constexpr const char* RebuiltWhy = "英雄模块已重新建立";
    static constexpr const char* EmptyTeamWhy = "存档中的当前队伍没有英雄";
    // Starting-pack entries of this kind are heroes: [2, hero id, count].
    static constexpr int StartingHeroEntryKind = 2;
    static constexpr const char* StartingTeamRestoreReason = "存档无法读取后恢复起始英雄";
    // Where a new hero starts while the debug switches for trying heroes out are all on.
    static constexpr int TestDataLevel = 200;
    static constexpr int TestDataStar = 5;

    // Indexes every hero star, hero level and weapon star row for the growth queries.
    void InitPool();
    // The rows from the index, or null when absent.
    const DRNewRoleStar* GetDrRoleStar(int roleId, int star, int starPhase) const;
    const DRNewRoleLevel* GetDrRoleLevel(int roleId, int level) const;
    const DRNewWeaponStar* GetDrWeaponStar(int weaponId, int star, int starPhase) const;
    // The star row of the hero's star and phase (of star 1, phase 0 for a locked hero), and its
    // weapon's (of the table weapon at star 0, phase 0 for a locked hero); null when absent.
    const DRNewRoleStar* GetDrRoleStar(int roleId) const;
    const DRNewWeaponStar* GetDrWeaponStar(int roleId) const;

    bool IsRoleUnlock(int roleId) const;
    bool IsRoleUnLock(int roleId) const { return IsRoleUnlock(roleId); }
    // Creates the record of a new hero; the one place that adds heroes.
    void RoleUnlock(int roleId, const std::string& reason);
    // Buys a locked hero with its diamond price; false (and a failure event with the check's message)
    // when CheckRoleUnLuck refuses.
    bool RoleUnlock(int roleId);
    // Unlocks a granted hero; an owned hero is refused with a failure event.
    void RewardRoleUnlock(int roleId, const std::string& reason);
    // A hero obtained as an item: unlocked when new, its fragments when owned.
    void RoleGet(int roleId, const std::string& reason);
    void RoleGet(const std::vector<int>& roleIdList, const std::string& reason);
    // The hero is owned, at its table's highest star, phase 0: no star-up from there, and its fragments
    // arrive as star dust.
    bool IsRoleStarLimit(int roleId) const;

    // The live record, or null.
    DBRef<DBNewRoleInfo> GetDBRoleInfo(int roleId) const;
    // The unlocked heroes by id, in the order they were unlocked.
    const DBDict<int, DBRef<DBNewRoleInfo>>& GetAllUnlockRoles() const { return m_Record.RoleInfoDict; }
    int GetUnlockRoleInfoCount() const { return static_cast<int>(m_Record.RoleInfoDict.Size()); }
    // The view record of a hero, owned or not.
    VONewRoleInfo GetRoleInfo(int roleId) const;
    // The view record of an unlocked hero; none for a locked one.
    std::optional<VONewRoleInfo> GetUnlockRoleInfo(int roleId) const;
    // A view record per usable hero without a record, in table order, and the one of an id.
    std::vector<VONewRoleInfo> GetLockRoleInfoList() const;
    std::optional<VONewRoleInfo> GetLockRoleInfo(int roleId) const;
    // A view record per unlocked hero, in the order they were unlocked.
    std::vector<VONewRoleInfo> GetUnlockRoleInfoList() const;
    // The unlocked hero of the highest level (the first unlocked among equals); 0 with none unlocked.
    int GetCurrMaxLevelRoleId() const;
    // Heroes of level 40 or more; heroes whose weapon is of level 40 or more.
    int GetLv40UnlockRoleCount() const;
    int GetLv40WeaponCount() const;
    static constexpr int CountedLevel = 40;
    // The hero's combat power with its relics; a locked hero throws "该角色未解锁".
    int GetRoleAttack(int roleId) const;
    // The weapon of an unlocked hero as a view record and as its live record; a locked hero throws.
    VONewWeaponInfo GetWeaponInfo(int roleId) const;
    DBRef<DBNewWeaponInfo> GetDBWeaponInfo(int roleId) const;
    // Relic skills have no levels: always 0.
    int GetRoleRelicSkillLevel(int roleId) const {
        (void)roleId;
        return 0;
    }
    // Heroes gained during this run (the very first hero excepted), for the new-hero mark.
    const std::vector<int>& GetNewRoleIdList() const { return m_NewRoleIdList; }

    // ---- Hero levels and breakthroughs ----
    // The hero's level is at or above the level cap of its star row.
    bool IsRoleLevelLimit(int roleId) const;
    // The step from the hero's level is a breakthrough (LevelWay 2).
    bool IsRoleNeedBreakThrough(int roleId) const;
    // RoleLock, RoleLevelLimit ("text_role_1_prompt_starup"), RoleNeddBreakThrough, then Success or
    // PropInsufficient ("text_role_1_prompt_lackitem" with the first missing item's name).
    RoleTryUpResultEnum IsCanRoleLevelUp(int roleId, std::string& msg) const;
    // The same answer as a bool, for the red dots: false for a locked hero.
    bool IsCanRoleLevelUp(int roleId) const;
    // One level step: the cost removed in list order, the step reported, saved when isSave, and
    // DBRoleLevelUpEvent. Short of an item, the item information form opens on the amount missing
    // (not while the guide runs, and then no event either).
    void RoleLevelUpOnce(int roleId, bool isSave);
    // The product that buys the step from the hero's level (0: none).
    int GetCurrentRoleRechargeId(int roleId) const;
    // The paid step: one level with no check and no cost, saved, DBRoleLevelUpEvent.
    void RoleLevelUpByMoney(int roleId);
    // RoleLock ("角色未解锁！"), RoleLevelLimit, then at a breakthrough Success or PropInsufficient, at an
    // ordinary level RoleNeedLevelUp ("Role Can't Be Strong！").
    RoleTryUpResultEnum IsCanRoleBreakThrough(int roleId, std::string& msg) const;
    // One breakthrough step; DBRoleBreakThroughEvent with the step's skill group and the hero before it.
    void RoleBreakThrough(int roleId);
    // Marks the next breakthrough reward earned; throws when that slot was already collected.
    void ActivateBreakthroughReward(int roleId);
    // The hero's breakthrough rewards, their record made (and saved) on first need.
    VOBreakthroughRewardInfo GetRoleBreakthroughRewardInfo(int roleId);
    // Collects every earned reward at once when index is an earned slot not collected yet; fires
    // DBReceiveBreakthroughRewardEvent either way.
    void ReceiveBreakthroughReward(int roleId, int index);
    // Slots of breakthrough rewards per hero, and the reward of each.
    static constexpr int BreakthroughRewardSlots = 9;
    static constexpr int BreakthroughRewardItem = 2008;

    // ---- Hero stars ----
    // RoleLock ("角色未解锁！"), RoleStarLimit ("text_role_1_prompt_starup"), then Success or
    // PropInsufficient naming the fragments when they are short, else the first missing item.
    RoleTryUpResultEnum IsCanRoleStarUp(int roleId, std::string& msg) const;
    // One star phase; the last phase of a star carries into the next star (IsUp).
    void RoleStarUpOnce(int roleId, bool isSave);

    // ---- Weapons (every operation takes the owning hero's id) ----
    bool IsWeaponLevelLimit(int roleId) const;
    bool IsWeaponNeedBreakThrough(int roleId) const;
    bool IsWeaponStarLimit(int roleId) const;
    // WeaponLock until the weapon function is unlocked ("武器养成未解锁" for the level-up only),
    // RoleLock, the limit, the step kind, then the cost.
    RoleTryUpResultEnum IsCanWeaponLevelUp(int roleId, std::string& msg) const;
    RoleTryUpResultEnum IsCanWeaponBreakThrough(int roleId, std::string& msg) const;
    RoleTryUpResultEnum IsCanWeaponStarUp(int roleId, std::string& msg) const;
    // One step each, always saved. A short level step opens the item information form, guide or not.
    void WeaponLevelUp(int roleId);
    void WeaponBreakThrough(int roleId);
    void WeaponStarUp(int roleId);
    int GetCurrentWeaponRechargeId(int roleId) const;
    void WeaponLevelUpByMoney(int roleId);
    // 1 when the fragments of the next star step are held; else 2 when its second cost is, else 3.
    int WeaponStarUpStuff(int roleId) const;

    // A locked hero with a diamond price the player can pay. Refused: already unlocked ("已解锁"), not
    // for sale (no message), too few diamonds ("text_role_1_prompt_lackitem" with the diamond's name).
    bool CheckRoleUnLuck(int roleId, std::string& msg) const;

    // The live slot list of a team (1 first, 2 second, 3 hard stages, any other value the current team).
    const std::vector<int>& GetTeam(int teamIndex) const;
    // The hero ids of a team in slot order, empty slots left out.
    std::vector<int> GetRoleIDByTeam(int teamIndex) const;
    int GetTeamRoleNum(int teamIndex) const { return static_cast<int>(GetRoleIDByTeam(teamIndex).size()); }
    bool IsInTeam(int roleId, int teamIndex) const;
    // True when no slot is empty.
    bool IsTeamFull(int teamIndex) const;
    // True for a limit of 0 or less; otherwise when none of the first `limited` slots is empty. A limit
    // past the slots throws std::out_of_range.
    bool IsTeamFull(int teamIndex, int limited) const;
    // True when no slot holds a hero.
    bool IsTeamEmpty(int teamIndex) const;
    void SetCurrentTeamIndex(int index) { currentTeamIndex = index; }
    // Puts an unlocked hero not yet in the team into the first empty slot, saves and fires
    // DBRoleAddTeamEvent; a locked hero, a hero already in the team or a full team fire it with
    // failure and a message. Returns whether the hero was added.
    bool AddToTeam(int roleId, int teamIndex);
    bool AddToTeam(int roleId) { return AddToTeam(roleId, 0); }
    // Empties the hero's slot (the others keep their places), saves and fires DBRoleRemoveTeamEvent;
    // a hero not in the team fires it with failure.
    void RemoveFromTeam(int roleId, int teamIndex);
    // Packs the heroes to the front, keeping their order; saves only when a slot changed.
    void ResetCurrentTeamOrder(int teamIndex);
    // Empties the slots of the listed heroes; saves only when a slot changed.
    void ResetCurrentTeam(int teamIndex, const std::vector<int>& exceptRoleIdList);
    // Empties every slot at limitedNum or later (nothing for 0 or a limit not below the slot count);
    // saves only when a slot changed.
    void ResetCurrentTeam(int teamIndex, int limitedNum);

    // Every cost entry [kind, item id, count] is held; at the first that is not, false with msg the
    // item's name. An empty list is enough.
    bool IsItemListEnough(const std::vector<std::vector<int>>& list, std::string& msg) const;
    bool IsItemListEnough(const std::vector<int>& itemList, std::string& msg) const;
    // At least cast of the item is held; else msg "升级材料不足".
    bool IsResourcesSufficient(int itemId, int cast, std::string& msg) const;

    // The ids of every usable hero (the configuration's ROLE_LIST_NOT_USE left out) in hero-table order,
    // read once; the index in this list is a hero's index in the per-hero red-dot ids.
    const std::vector<int>& GetAllRoleId();
    // The five slots of a team as the heroes' records, nothing for an empty slot.
    std::vector<std::optional<VONewRoleInfo>> GetCurrentTeamRoleInfoList(int index) const;
    // The heroes of teams 0, 1 and 2 (of teams 1 and 2 for the story), each once, first place kept.
    std::vector<VONewRoleInfo> GetAllInTeamRoleInfoList() const;
    std::vector<VONewRoleInfo> GetAllInTeamRoleInfoByStoryList() const;
    // The heroes of the team in use (currentTeamIndex), in slot order.
    std::vector<int> GetRoleIDByTeam() const { return GetRoleIDByTeam(currentTeamIndex); }
    // The occupied slots of the team in use.
    int GetTeamRoleNum() const { return static_cast<int>(GetRoleIDByTeam().size()); }

    // The team in use: the battle's data-preload phases write 0, or 3 on a hard chapter stage.
    int currentTeamIndex = 0;

private:
    NewRoleManager() = default;

    std::vector<int>& Team(int teamIndex);
    std::vector<VONewRoleInfo> InTeamRoleInfos(std::initializer_list<int> teams) const;
    // What a diamond purchase of a hero names as the diamonds' use.
    static constexpr const char* UnlockReasonFormat = "角色{0}解锁消耗";
    static std::string Localized(const char* key);
    static std::string Localized(const std::string& key) { return Localized(key.c_str()); }
    // Every cost entry is held; else false with the lack message naming the first missing item.
    bool CostHeld(const std::vector<std::vector<int>>& cost, std::string& msg) const;
    // A star step's cost: count fragments first, then the entries.
    bool FragmentsAndCostHeld(int fragment, int count, const std::vector<std::vector<int>>& cost,
                              std::string& msg) const;
    // The weapon checks' first two steps: WeaponLock (named: with its message), RoleLock; None past both.
    RoleTryUpResultEnum WeaponGate(int roleId, bool named, std::string& msg) const;
    // A weapon level step: Type 1 level-up, 2 breakthrough.
    void WeaponLevelStep(int roleId, int type);
    // The live records; throw for a locked hero.
    DBNewRoleInfo& Hero(int roleId) const;
    DBNewWeaponInfo& Weapon(int roleId) const;
    const DRNewRoleLevel& HeroLevelRow(int roleId) const;
    const DRNewWeaponLevel& WeaponLevelRow(int roleId) const;
    const DRNewRoleStar& HeroStarRow(int roleId) const;
    const DRNewWeaponStar& WeaponStarRow(int roleId) const;
    DBRef<DBBreakthroughRewardInfo> BreakthroughRecord(int roleId, bool saveNew);

    // The module's record as the manager keeps it (its hero dictionary holds no null record).
    NewRoleRecord m_Record;
    std::vector<int> m_NewRoleIdList;
    std::map<std::tuple<int, int, int>, const DRNewRoleStar*> m_RoleStarPool;
    std::map<std::pair<int, int>, const DRNewRoleLevel*> m_RoleLevelPool;
    std::map<std::tuple<int, int, int>, const DRNewWeaponStar*> m_WeaponStarPool;
    std::optional<std::vector<int>> m_AllRoleId;
};

} // namespace game
