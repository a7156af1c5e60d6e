#pragma once
// View records of a hero and of its weapon, built in one step from the hero and weapon tables (and,
// for an owned hero, its saved record): names, picture addresses, level and star bounds, star factors,
// the combat power and the costs of the next level step and star step. Snapshots: a screen that shows
// a hero after a change asks for a new record. A missing table row throws the lookup's error naming the
// table and keys, and no record is made.
#include <memory>
#include <string>
#include <vector>

#include "game/database/DBNewRoleInfo.h"
#include "game/heroes/VOItemInfo.h"

namespace game {

class DRNewRoleBase;
class DRNewWeaponBase;
class DRNewWeaponFeature;
class RoleSkillManager;
class RoleSkillChipManager;

// The skills of a hero composed during a battle, carried into the hero's battle data.
class RoleComposeSkillData {
public:
    RoleComposeSkillData(RoleSkillManager* composeSkillManager, RoleSkillChipManager* skillChipManager)
        : roleComposeSkillManager(composeSkillManager), roleSkillChipManager(skillChipManager) {}

    RoleSkillManager* roleComposeSkillManager;
    RoleSkillChipManager* roleSkillChipManager;
};

class VONewWeaponInfo {
public:
    int WeaponId = 0;
    // The weapon's models at its star.
    std::vector<int> WeaponAssetId;
    int WeaponLevel = 0;
    int WeaponStar = 0;
    int WeaponStarPhase = 0;
    float WeaponStarFactor = 0.0f;
    std::string WeaponName;
    std::string WeaponIcon;
    int WeaponMinLevel = 0;
    // The level cap at the current star and phase.
    int WeaponMaxLevel = 0;
    int WeaponMinStar = 0;
    int WeaponMaxStar = 0;
    int WeaponFragment = 0;
    // Cost of the next level step and of the next star step.
    std::vector<VOItemInfo> UpgradeItemList;
    std::vector<VOItemInfo> RisingStarItemList;

    VONewWeaponInfo() = default;
    // The weapon as saved.
    explicit VONewWeaponInfo(const DBNewWeaponInfo& dbWeaponInfo);
    // At the given level and star, phase 0.
    VONewWeaponInfo(int weaponId, int weaponLevel, int weaponStar);
    VONewWeaponInfo(int weaponId, int weaponLevel, int weaponStar, int weaponStarPhase);
    // The weapon at its first level and star, phase 0.
    explicit VONewWeaponInfo(int weaponId);
    // The weapon at its last level and star, phase 0 (the fully grown preview).
    VONewWeaponInfo(int weaponId, bool isMax);

    // Fills the derived values from the base row and the level and star rows; the flag changes nothing.
    void InitData(const DRNewWeaponBase& drWeaponBase, bool isMax);
    // The level-step cost (WeaponLevelCost of the level row) and the star-step cost (the fragments of
    // WeaponStarCostFirst, then WeaponStarCostSecond of the star row), each without its first free item.
    void SetUpgradeItemList(int id, int level, int star, int starPhase);
    // The weapon's description on the weapon screens: none is written for any weapon or hero.
    std::string GetWeaponDesc(int roleId) const;
    // Drops the first entry of count 0, and gives the same list back.
    static std::vector<VOItemInfo>& RemoveItem(std::vector<VOItemInfo>& data);

    // The weapon's feature row at its star's skill level (its range, bullets, ...); the lookup throws
    // the table's missing-row error.
    const DRNewWeaponFeature& WeaponFeature() const;

private:
    void Build(int level, int star, int starPhase);
};

class VONewRoleInfo {
public:
    // The UI package of the animated hero displays.
    static constexpr const char* SpinePackage = "Spine_Role";

    int RoleId = 0;
    std::string RoleName;
    int RoleProfession = 0;
    std::string RoleIcon;
    std::string RoleImage;
    std::string RoleSpine;
    int RoleLevel = 0;
    int RoleMinLevel = 0;
    // The level cap at the current star and phase.
    int RoleMaxLevel = 0;
    int RoleStar = 0;
    float RoleStarFactor = 0.0f;
    int RoleMinStar = 0;
    int RoleMaxStar = 0;
    int RoleStarPhase = 0;
    int RoleFragment = 0;
    std::string RoleFragmentIcon;
    // Diamond price of the hero (0: not for sale).
    int RolePieceUnlock = 0;
    // Fragments given for a copy of an owned hero.
    int RoleTransformPiece = 0;
    std::string RoleProfessionImage;
    std::string RoleStarImage;
    std::string LocationCareer;
    // Combat power, the relics worn included (CalculateRoleCE).
    int RoleCE = 0;
    // Never written.
    int AllSkillCE = 0;
    // Cost of the next level step (a level-up or a breakthrough), of the next star step and of one skill
    // upgrade.
    std::vector<VOItemInfo> UpgradeItemList;
    std::vector<VOItemInfo> RisingStarItemList;
    std::vector<VOItemInfo> SkillUpItemList;
    VONewWeaponInfo WeaponInfo;
    // The hero was not owned when the record was built.
    bool IsNewGain = false;
    // Sort key of the locked-hero list.
    int UnlockType = 0;
    // The skills of a hero composed in battle; nothing sets them yet, so battle code takes null.
    std::shared_ptr<RoleComposeSkillData> ComposeSkillData;

    // The role id of the squad's team placeholder.
    static constexpr int TeamRoleId = 99999;
    struct TeamTag {};

    VONewRoleInfo() = default;
    // An owned hero as saved (its saved skills are not read).
    explicit VONewRoleInfo(const DBNewRoleInfo& dbRoleInfo);
    // The hero at its first level and star, phase 0, with its weapon likewise.
    explicit VONewRoleInfo(int roleId);
    // The squad's team placeholder: role id 99999, level 1, star 1, phase 0, no weapon and no rows.
    explicit VONewRoleInfo(TeamTag);
    // A trial hero at the given level and star (phase 0) with its weapon at the given level and star.
    // The skill level is the trial's hero skills' business; the record does not keep it.
    VONewRoleInfo(int roleId, int roleLevel, int roleStar, int weaponLevel, int weaponStar, int skillLevel);
    // The fully grown preview of a hero: its last level and star at phase 0, its weapon likewise.
    VONewRoleInfo(int roleId, bool isMax);

    // Fills every derived value, in the record's order; RoleId, the level, star, phase and the weapon
    // must be set.
    void InitData(const DRNewRoleBase& drRoleBase);
    // The level-step cost (RoleLevelCost of the level row), the star-step cost (the fragments of
    // RoleStarCostFirst, then RoleStarCostSecond of the star row), each without its first free item, and
    // one skill point per skill upgrade.
    void SetUpgradeItemList(int roleId, int roleLevel, int star, int starPhase);
    // The combat power from the record's current values and the relics the hero wears, as every screen
    // and the hero manager show it.
    int CalculateRoleCE() const;
    void SetNew(bool isnew) { IsNewGain = isnew; }
    // Changes the level alone; nothing derived is worked out again.
    void SetRoleLevel(int roleLv) { RoleLevel = roleLv; }
    static std::vector<VOItemInfo>& RemoveItem(std::vector<VOItemInfo>& data) {
        return VONewWeaponInfo::RemoveItem(data);
    }

    // The record has a weapon (a placeholder has none).
    bool HasWeapon() const { return WeaponInfo.WeaponId != 0; }
    // Limits the hero's big skill: nothing to do here.
    void LimitBigSkill() {}

private:
    void Build(int roleLevel, int roleStar, int roleStarPhase);
};

} // namespace game
