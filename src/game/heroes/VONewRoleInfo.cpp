#include "game/heroes/VONewRoleInfo.h"

#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/heroes/HeroRules.h"
#include "game/heroes/NewRoleManager.h"

namespace game {

namespace {

int FirstOr(const std::vector<int>& list, size_t index, int fallback) {
    return list.size() > index ? list[index] : fallback;
}

} // namespace

VONewWeaponInfo::VONewWeaponInfo(int weaponId) {
    const DRNewWeaponBase& row = DataTableUtility::GetDRWeaponBaseNew(weaponId);
    *this = VONewWeaponInfo(weaponId, FirstOr(row.WeaponLevel(), 0, 1), FirstOr(row.WeaponStar(), 0, 1), 0);
}

VONewWeaponInfo::VONewWeaponInfo(const DBNewWeaponInfo& weapon)
    : VONewWeaponInfo(weapon.weaponId, weapon.weaponLevel, weapon.weaponStar, weapon.weaponStarPhase) {}

VONewWeaponInfo::VONewWeaponInfo(int weaponId, int weaponLevel, int weaponStar, int weaponStarPhase)
    : WeaponId(weaponId), WeaponLevel(weaponLevel), WeaponStar(weaponStar), WeaponStarPhase(weaponStarPhase) {
    const DRNewWeaponBase& row = DataTableUtility::GetDRWeaponBaseNew(weaponId);
    const DRNewWeaponStar& star =
        DataTableUtility::GetDRWeaponStarByRoleNew(weaponId, weaponStar, weaponStarPhase);
    const DRNewWeaponLevel& level = DataTableUtility::GetDRWeaponLevelNew(weaponId, weaponLevel);
    WeaponAssetId = star.WeaponAssetId();
    WeaponStarFactor = star.WeaponStarFactor();
    WeaponMinLevel = FirstOr(row.WeaponLevel(), 0, 1);
    WeaponMaxLevel = star.WeaponLeveLimit();
    WeaponMinStar = FirstOr(row.WeaponStar(), 0, 1);
    WeaponMaxStar = FirstOr(row.WeaponStar(), 1, WeaponMinStar);
    WeaponFragment = row.WeaponFragment();
    WeaponCE = level.WeaponCE();
}

const DRNewWeaponFeature& VONewWeaponInfo::WeaponFeature() const {
    const int group = DataTableUtility::GetDRWeaponBaseNew(WeaponId).SkillGroup();
    const int level =
        DataTableUtility::GetDRWeaponStarByRoleNew(WeaponId, WeaponStar, WeaponStarPhase).SkillLevel();
    return DataTableUtility::GetDRWeaponFeatureNew(group, level);
}

VONewRoleInfo::VONewRoleInfo(int roleId, int level, int star, int weaponLevel, int weaponStar, int skillLevel)
    : RoleId(roleId) {
    (void)skillLevel;
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
    WeaponInfo = VONewWeaponInfo(row.RoleWeapon(), weaponLevel, weaponStar, 0);
    InitData(level, star, 0);
}

VONewRoleInfo::VONewRoleInfo(TeamTag) : RoleId(TeamRoleId), RoleLevel(1), RoleStar(1), RoleStarPhase(0) {}

VONewRoleInfo::VONewRoleInfo(int roleId) : RoleId(roleId) {
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
    WeaponInfo = VONewWeaponInfo(row.RoleWeapon());
    InitData(FirstOr(row.RoleLevel(), 0, 1), FirstOr(row.RoleStar(), 0, 1), 0);
}

VONewRoleInfo::VONewRoleInfo(const DBNewRoleInfo& dbRoleInfo) : RoleId(dbRoleInfo.roleId) {
    if (dbRoleInfo.weaponInfo != nullptr) {
        WeaponInfo = VONewWeaponInfo(*dbRoleInfo.weaponInfo);
    } else {
        WeaponInfo = VONewWeaponInfo(DataTableUtility::GetDRRoleBaseNew(RoleId).RoleWeapon());
    }
    InitData(dbRoleInfo.roleLevel, dbRoleInfo.roleStar, dbRoleInfo.roleStarPhase);
}

void VONewRoleInfo::InitData(int roleLevel, int roleStar, int roleStarPhase) {
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(RoleId);
    const DRNewRoleStar& star = DataTableUtility::GetDRRoleStarByRoleNew(RoleId, roleStar, roleStarPhase);
    const DRNewRoleLevel& level = DataTableUtility::GetDRRoleLevelByRoleNew(RoleId, roleLevel);
    RoleLevel = roleLevel;
    RoleStar = roleStar;
    RoleStarPhase = roleStarPhase;
    if (fw::LocalizationComponent* localization = GameEntry::Localization())
        RoleName = localization->GetString("text_name_role_" + std::to_string(RoleId));
    RoleProfession = row.RoleProfession();
    RoleIcon = DataTableUtility::UiItemUrl("Icon_Role", "icon_role_" + std::to_string(RoleId) + "1");
    RoleMinLevel = FirstOr(row.RoleLevel(), 0, 1);
    RoleMaxLevel = star.RoleLeveLimit();
    RoleStarFactor = star.RoleStarFactor();
    RoleMinStar = FirstOr(row.RoleStar(), 0, 1);
    RoleMaxStar = FirstOr(row.RoleStar(), 1, RoleMinStar);
    RoleFragment = row.RoleFragment();
    RolePieceUnlock = row.RolePieceUnlock();
    RoleTransformPiece = row.RoleTransformPiece();
    UnlockType = row.RoleBasesort();
    // The base power, without relics.
    RoleCE = HeroRules::CombatPower(level.RoleCE(), RoleStarFactor, WeaponInfo.WeaponCE,
                                    WeaponInfo.WeaponStarFactor, 0.f);
    IsNewGain = !NewRoleManager::Instance().IsRoleUnlock(RoleId);
}

} // namespace game
