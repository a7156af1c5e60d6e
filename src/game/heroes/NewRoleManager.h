#pragma once
// The player's heroes: one record per unlocked hero (level, star, phase, skills and its weapon), the
// four hero teams (0 current, 1 first, 2 second, 3 the current team of hard stages) and the
// breakthrough reward states, kept in the "NewRole" module.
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
#include "game/heroes/VONewRoleInfo.h"

namespace game {

class DRNewRoleStar;
class DRNewRoleLevel;
class DRNewWeaponStar;

class NewRoleManager : public SingletonBase<NewRoleManager> {
    friend class SingletonBase<NewRoleManager>;

public:
    // Slots of a team; 0 marks an empty slot.
    static constexpr int TeamSlotCount = 5;

    // Loads the "NewRole" module, or builds empty heroes, four empty teams and empty breakthrough
    // records and saves them.
    void Init();
    // Takes the module's collections from the module file, or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData(bool updateRedTag);
    // A stored module without a hard-stage team gets one of empty slots.
    void CheckDifficultyCurrentTeamRoleIdList();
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

    // Indexes every hero star, hero level and weapon star row for the growth queries.
    void InitPool();
    // The rows from the index, or null when absent.
    const DRNewRoleStar* GetDrRoleStar(int roleId, int star, int starPhase) const;
    const DRNewRoleLevel* GetDrRoleLevel(int roleId, int level) const;
    const DRNewWeaponStar* GetDrWeaponStar(int weaponId, int star, int starPhase) const;

    bool IsRoleUnlock(int roleId) const;
    bool IsRoleUnLock(int roleId) const { return IsRoleUnlock(roleId); }
    // Creates the record of a new hero; the one place that adds heroes.
    void RoleUnlock(int roleId, const std::string& reason);
    // Unlocks a granted hero; an owned hero is refused with a failure event.
    void RewardRoleUnlock(int roleId, const std::string& reason);
    // A hero obtained as an item: unlocked when new, its fragments when owned.
    void RoleGet(int roleId, const std::string& reason);

    // The live record, or null.
    DBRef<DBNewRoleInfo> GetDBRoleInfo(int roleId) const;
    // The unlocked heroes by id, in the order they were unlocked.
    const DBDict<int, DBRef<DBNewRoleInfo>>& GetAllUnlockRoles() const { return m_Record.RoleInfoDict; }
    int GetUnlockRoleInfoCount() const { return static_cast<int>(m_Record.RoleInfoDict.Size()); }
    // The view record of a hero, owned or not.
    VONewRoleInfo GetRoleInfo(int roleId) const;
    // Heroes gained during this run (the very first hero excepted), for the new-hero mark.
    const std::vector<int>& GetNewRoleIdList() const { return m_NewRoleIdList; }

    // The growth checks the red dots ask. Levels, stars, breakthroughs, weapons and unlocking with the
    // hero's cost are not built yet: no hero can take a step (None, no message) or be unlocked.
    bool IsCanRoleLevelUp(int roleId) const {
        (void)roleId;
        return false;
    }
    RoleTryUpResultEnum IsCanRoleStarUp(int roleId, std::string& msg) const {
        return NoGrowthYet(roleId, msg);
    }
    RoleTryUpResultEnum IsCanRoleBreakThrough(int roleId, std::string& msg) const {
        return NoGrowthYet(roleId, msg);
    }
    RoleTryUpResultEnum IsCanWeaponLevelUp(int roleId, std::string& msg) const {
        return NoGrowthYet(roleId, msg);
    }
    RoleTryUpResultEnum IsCanWeaponBreakThrough(int roleId, std::string& msg) const {
        return NoGrowthYet(roleId, msg);
    }
    RoleTryUpResultEnum IsCanWeaponStarUp(int roleId, std::string& msg) const {
        return NoGrowthYet(roleId, msg);
    }
    // A locked hero can be unlocked with its cost.
    bool CheckRoleUnLuck(int roleId, std::string& msg) const {
        (void)roleId;
        msg.clear();
        return false;
    }

    // The live slot list of a team (1 first, 2 second, 3 hard stages, any other value the current team).
    const std::vector<int>& GetTeam(int teamIndex) const;
    // The hero ids of a team in slot order, empty slots left out.
    std::vector<int> GetTeamRoleIds(int teamIndex) const;
    bool IsInTeam(int roleId, int teamIndex) const;
    // True when no slot is empty.
    bool IsTeamFull(int teamIndex) const;
    // Puts an unlocked hero not yet in the team into the first empty slot, saves and fires
    // DBRoleAddTeamEvent; a locked hero, a hero already in the team or a full team fire it with
    // failure and a message. Returns whether the hero was added.
    bool AddToTeam(int roleId, int teamIndex);
    bool AddToTeam(int roleId) { return AddToTeam(roleId, 0); }

    // The ids of every usable hero (the configuration's ROLE_LIST_NOT_USE left out) in hero-table order,
    // read once; the index in this list is a hero's index in the per-hero red-dot ids.
    const std::vector<int>& GetAllRoleId();
    // The five slots of a team as the heroes' records, nothing for an empty slot.
    std::vector<std::optional<VONewRoleInfo>> GetCurrentTeamRoleInfoList(int index) const;
    // The heroes of the team in use (currentTeamIndex), in slot order.
    std::vector<int> GetRoleIDByTeam() const { return GetTeamRoleIds(currentTeamIndex); }
    // The occupied slots of the team in use.
    int GetTeamRoleNum() const { return static_cast<int>(GetRoleIDByTeam().size()); }

    // The team in use: the battle's data-preload phases write 0, or 3 on a hard chapter stage.
    int currentTeamIndex = 0;

private:
    NewRoleManager() = default;

    std::vector<int>& Team(int teamIndex);
    static RoleTryUpResultEnum NoGrowthYet(int roleId, std::string& msg) {
        (void)roleId;
        msg.clear();
        return RoleTryUpResultEnum::None;
    }

    // The module's record as the manager keeps it (its hero dictionary holds no null record).
    NewRoleRecord m_Record;
    std::vector<int> m_NewRoleIdList;
    std::map<std::tuple<int, int, int>, const DRNewRoleStar*> m_RoleStarPool;
    std::map<std::pair<int, int>, const DRNewRoleLevel*> m_RoleLevelPool;
    std::map<std::tuple<int, int, int>, const DRNewWeaponStar*> m_WeaponStarPool;
    std::optional<std::vector<int>> m_AllRoleId;
};

} // namespace game
