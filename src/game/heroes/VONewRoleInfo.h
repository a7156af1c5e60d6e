#pragma once
// View records of a hero and of its weapon, built in one step from the hero and weapon tables (and,
// for an owned hero, its saved record). Snapshots: a screen that shows a hero after a change asks for
// a new record.
#include <string>
#include <vector>

#include "game/database/DBNewRoleInfo.h"

namespace game {

class DRNewWeaponFeature;

// The compose skill a hero brings into battle (the compose feature fills it; nothing does yet).
struct RoleComposeSkillData {};

class VONewWeaponInfo {
public:
    int WeaponId = 0;
    std::vector<int> WeaponAssetId;
    int WeaponLevel = 0;
    int WeaponStar = 0;
    int WeaponStarPhase = 0;
    float WeaponStarFactor = 0.0f;
    int WeaponMinLevel = 0;
    int WeaponMaxLevel = 0;
    int WeaponMinStar = 0;
    int WeaponMaxStar = 0;
    int WeaponFragment = 0;
    // Combat power of the weapon at its level, before the star factor.
    int WeaponCE = 0;

    VONewWeaponInfo() = default;
    // The weapon at its first level and star, phase 0.
    explicit VONewWeaponInfo(int weaponId);
    // The weapon as saved.
    explicit VONewWeaponInfo(const DBNewWeaponInfo& weapon);
    VONewWeaponInfo(int weaponId, int weaponLevel, int weaponStar, int weaponStarPhase);

    // The weapon's feature row at its star's skill level (its range, bullets, ...); the lookup throws
    // the table's missing-row error.
    const DRNewWeaponFeature& WeaponFeature() const;
};

class VONewRoleInfo {
public:
    int RoleId = 0;
    std::string RoleName;
    int RoleProfession = 0;
    std::string RoleIcon;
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
    // Diamond price of the hero (0: not for sale).
    int RolePieceUnlock = 0;
    // Fragments given for a copy of an owned hero.
    int RoleTransformPiece = 0;
    // Combat power, without relic additions.
    int RoleCE = 0;
    VONewWeaponInfo WeaponInfo;
    // The hero was not owned when the record was built.
    bool IsNewGain = false;
    // Sort key of the locked-hero list.
    int UnlockType = 0;

    // The compose skill the hero brings (the role group copies it into the hero's data).
    RoleComposeSkillData ComposeSkillData;

    // The role id of the squad's team placeholder.
    static constexpr int TeamRoleId = 99999;
    struct TeamTag {};

    VONewRoleInfo() = default;
    // The hero at its first level and star, phase 0, with its weapon likewise.
    explicit VONewRoleInfo(int roleId);
    // An owned hero as saved.
    explicit VONewRoleInfo(const DBNewRoleInfo& dbRoleInfo);
    // A trial hero at the given level and star (phase 0) with its weapon at the given level and star.
    // The skill level is the trial's hero skills' business; the record does not keep it.
    VONewRoleInfo(int roleId, int level, int star, int weaponLevel, int weaponStar, int skillLevel);
    // The squad's team placeholder: role id 99999, level 1, star 1, phase 0, no weapon and no rows.
    explicit VONewRoleInfo(TeamTag);

    // The record has a weapon (a placeholder has none).
    bool HasWeapon() const { return WeaponInfo.WeaponId != 0; }
    // Limits the hero's big skill: nothing to do here.
    void LimitBigSkill() {}

private:
    void InitData(int roleLevel, int roleStar, int roleStarPhase);
};

} // namespace game
