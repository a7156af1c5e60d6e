/*
 * Builds complete hero and weapon records from an id, a level and a star position. The
 * constructors settle those numbers, from a stored record, from arguments or from the base row's
 * bounds, and Build does the rest: it stores them, InitData reads the base and star rows, and
 * SetUpgradeItemList works out the costs. A hero's weapon is made before the hero's own Build,
 * because the combat power computed there reads the weapon's level and star factor. The derived
 * members are snapshots, so a changed level or star needs a new build.
 */
#include "game/heroes/VONewRoleInfo.h"

#include <algorithm>
#include <stdexcept>

#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/heroes/HeroRules.h"
#include "game/heroes/IHeroRelics.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/RewardUtility.h"

namespace game {

namespace {

// A [first, last] bound of a base row; a list of another length is a content fault, which the content
// check reports and which throws here with the table, row and column.
int Bound(const std::vector<int>& list, size_t index, const char* table, int rowId, const char* column) {
    // The length is checked whichever index is asked for, so a list with one value fails even when
    // only the first bound is wanted.
    if (list.size() != 2)
        throw std::out_of_range(std::string(table) + " row " + std::to_string(rowId) + ", " + column +
                                ": needs two values (first and last), has " + std::to_string(list.size()));
    return list[index];
}

// Without a localization component the text is empty, where item records fall back to the key.
std::string Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key) : std::string();
}

// A star step's cost: the fragments first, then the other items.
std::vector<VOItemInfo> StarCost(int fragment, int fragmentCount,
                                 const std::vector<std::vector<int>>& others) {
    // The fragment entry is made even for a count of 0. Both callers pass the list on to
    // RemoveItem, which then drops it, as it stands first.
    std::vector<VOItemInfo> items{VOItemInfo(fragment, fragmentCount)};
    for (VOItemInfo& item : RewardUtility::ParseItemInfo(others))
        items.push_back(std::move(item));
    return items;
}

} // namespace

// ---------------------------------------------------------------- weapon

VONewWeaponInfo::VONewWeaponInfo(const DBNewWeaponInfo& dbWeaponInfo)
    : VONewWeaponInfo(dbWeaponInfo.weaponId, dbWeaponInfo.weaponLevel, dbWeaponInfo.weaponStar,
                      dbWeaponInfo.weaponStarPhase) {}

VONewWeaponInfo::VONewWeaponInfo(int weaponId, int weaponLevel, int weaponStar)
    : VONewWeaponInfo(weaponId, weaponLevel, weaponStar, 0) {}

VONewWeaponInfo::VONewWeaponInfo(int weaponId, int weaponLevel, int weaponStar, int weaponStarPhase)
    : WeaponId(weaponId) {
    Build(weaponLevel, weaponStar, weaponStarPhase);
}

VONewWeaponInfo::VONewWeaponInfo(int weaponId) : WeaponId(weaponId) {
    const DRNewWeaponBase& row = DataTableUtility::GetDRWeaponBaseNew(weaponId);
    Build(Bound(row.WeaponLevel(), 0, "NewWeaponBase", weaponId, "WeaponLevel"),
          Bound(row.WeaponStar(), 0, "NewWeaponBase", weaponId, "WeaponStar"), 0);
}

VONewWeaponInfo::VONewWeaponInfo(int weaponId, bool isMax) : WeaponId(weaponId) {
    const DRNewWeaponBase& row = DataTableUtility::GetDRWeaponBaseNew(weaponId);
    // Index into the two bounds: a level list of [1, 60] gives 60 with isMax and 1 without. The
    // star phase is 0 in both cases.
    const size_t end = isMax ? 1 : 0;
    Build(Bound(row.WeaponLevel(), end, "NewWeaponBase", weaponId, "WeaponLevel"),
          Bound(row.WeaponStar(), end, "NewWeaponBase", weaponId, "WeaponStar"), 0);
}

void VONewWeaponInfo::Build(int level, int star, int starPhase) {
    WeaponLevel = level;
    WeaponStar = star;
    WeaponStarPhase = starPhase;
    // The order is fixed at both ends: InitData finds the star row by the star and phase stored
    // above, and it sets WeaponFragment, which SetUpgradeItemList puts at the head of the star
    // cost.
    InitData(DataTableUtility::GetDRWeaponBaseNew(WeaponId), false);
    SetUpgradeItemList(WeaponId, WeaponLevel, WeaponStar, WeaponStarPhase);
}

void VONewWeaponInfo::InitData(const DRNewWeaponBase& drWeaponBase, bool) {
    const DRNewWeaponStar& star =
        DataTableUtility::GetDRWeaponStarByRoleNew(WeaponId, WeaponStar, WeaponStarPhase);
    WeaponAssetId = star.WeaponAssetId();
    // The first asset id is part of the name key below, so an empty list has to stop here before
    // it is indexed.
    if (WeaponAssetId.empty())
        throw std::out_of_range("NewWeaponStar row " + std::to_string(star.Id()) +
                                ", WeaponAssetId: names no model");
    WeaponStarFactor = star.WeaponStarFactor();
    WeaponName = Localized("text_name_weapon_" + std::to_string(WeaponAssetId[0]));
    // The name carries the star but not the phase, so the phases of one star share an icon: weapon
    // 1001 at star 3 uses "icon_piece_weapon_1001_3".
    WeaponIcon =
        DataTableUtility::UiItemUrl("Icon_Equip", "icon_piece_weapon_" + std::to_string(star.WeaponId()) +
                                                      "_" + std::to_string(star.WeaponStar()));
    WeaponMinLevel = Bound(drWeaponBase.WeaponLevel(), 0, "NewWeaponBase", WeaponId, "WeaponLevel");
    // The level cap comes from the star row, so it can differ with star and phase, while the lower
    // bound and both star bounds come from the base row.
    WeaponMaxLevel = star.WeaponLeveLimit();
    WeaponMinStar = Bound(drWeaponBase.WeaponStar(), 0, "NewWeaponBase", WeaponId, "WeaponStar");
    WeaponMaxStar = Bound(drWeaponBase.WeaponStar(), 1, "NewWeaponBase", WeaponId, "WeaponStar");
    WeaponFragment = drWeaponBase.WeaponFragment();
}

void VONewWeaponInfo::SetUpgradeItemList(int id, int level, int star, int starPhase) {
    // The cost is read from the row of the level given, not of the next one: a weapon at level 5
    // shows what row 5 lists.
    UpgradeItemList =
        RewardUtility::ParseItemInfo(DataTableUtility::GetDRWeaponLevelNew(id, level).WeaponLevelCost());
    RemoveItem(UpgradeItemList);
    const DRNewWeaponStar& starRow = DataTableUtility::GetDRWeaponStarByRoleNew(id, star, starPhase);
    RisingStarItemList =
        StarCost(WeaponFragment, starRow.WeaponStarCostFirst(), starRow.WeaponStarCostSecond());
    RemoveItem(RisingStarItemList);
}

std::string VONewWeaponInfo::GetWeaponDesc(int) const {
    return {};
}

std::vector<VOItemInfo>& VONewWeaponInfo::RemoveItem(std::vector<VOItemInfo>& data) {
    // Erases at most one entry, the first with a count of 0, and works on the caller's list:
    // counts 0, 5, 8 become 5, 8. A list without such an entry is left unchanged.
    const auto free =
        std::find_if(data.begin(), data.end(), [](const VOItemInfo& item) { return item.Num == 0; });
    if (free != data.end()) data.erase(free);
    return data;
}

// The base row names the skill group and the star row the level within it. Both are looked up at
// each call, so the answer follows the current WeaponStar and WeaponStarPhase.
const DRNewWeaponFeature& VONewWeaponInfo::WeaponFeature() const {
    const int group = DataTableUtility::GetDRWeaponBaseNew(WeaponId).SkillGroup();
    const int level =
        DataTableUtility::GetDRWeaponStarByRoleNew(WeaponId, WeaponStar, WeaponStarPhase).SkillLevel();
    return DataTableUtility::GetDRWeaponFeatureNew(group, level);
}

// ---------------------------------------------------------------- hero

VONewRoleInfo::VONewRoleInfo(const DBNewRoleInfo& dbRoleInfo) : RoleId(dbRoleInfo.roleId) {
    // A stored hero without a weapon record gets the base row's weapon at its first level and
    // star, so CalculateRoleCE has a weapon row to look up.
    WeaponInfo = dbRoleInfo.weaponInfo != nullptr
                     ? VONewWeaponInfo(*dbRoleInfo.weaponInfo)
                     : VONewWeaponInfo(DataTableUtility::GetDRRoleBaseNew(RoleId).RoleWeapon());
    Build(dbRoleInfo.roleLevel, dbRoleInfo.roleStar, dbRoleInfo.roleStarPhase);
}

VONewRoleInfo::VONewRoleInfo(int roleId) : RoleId(roleId) {
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
    WeaponInfo = VONewWeaponInfo(row.RoleWeapon());
    Build(Bound(row.RoleLevel(), 0, "NewRoleBase", roleId, "RoleLevel"),
          Bound(row.RoleStar(), 0, "NewRoleBase", roleId, "RoleStar"), 0);
}

// Skips Build, so no table is read: names, icons, costs and combat power are not filled, and only
// the id, level, star and phase are set.
VONewRoleInfo::VONewRoleInfo(TeamTag) : RoleId(TeamRoleId), RoleLevel(1), RoleStar(1), RoleStarPhase(0) {}

VONewRoleInfo::VONewRoleInfo(int roleId, int roleLevel, int roleStar, int weaponLevel, int weaponStar, int)
    : RoleId(roleId) {
    // The three-argument weapon constructor puts the weapon's phase at 0, and the hero's is 0 as
    // well. The last int parameter is unnamed and has no effect.
    WeaponInfo =
        VONewWeaponInfo(DataTableUtility::GetDRRoleBaseNew(roleId).RoleWeapon(), weaponLevel, weaponStar);
    Build(roleLevel, roleStar, 0);
}

VONewRoleInfo::VONewRoleInfo(int roleId, bool isMax) : RoleId(roleId) {
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(roleId);
    // The same flag goes to the weapon, so hero and weapon stand together at their last bounds or
    // together at their first.
    WeaponInfo = VONewWeaponInfo(row.RoleWeapon(), isMax);
    const size_t end = isMax ? 1 : 0;
    Build(Bound(row.RoleLevel(), end, "NewRoleBase", roleId, "RoleLevel"),
          Bound(row.RoleStar(), end, "NewRoleBase", roleId, "RoleStar"), 0);
}

void VONewRoleInfo::Build(int roleLevel, int roleStar, int roleStarPhase) {
    RoleLevel = roleLevel;
    RoleStar = roleStar;
    RoleStarPhase = roleStarPhase;
    // InitData has to run first, because it sets RoleFragment, which the star cost below begins
    // with.
    InitData(DataTableUtility::GetDRRoleBaseNew(RoleId));
    SetUpgradeItemList(RoleId, RoleLevel, RoleStar, RoleStarPhase);
}

void VONewRoleInfo::InitData(const DRNewRoleBase& drRoleBase) {
    const std::string id = std::to_string(RoleId);
    const DRNewRoleStar& star = DataTableUtility::GetDRRoleStarByRoleNew(RoleId, RoleStar, RoleStarPhase);
    // Taken from the manager at the moment of building: a hero still locked then is marked as new,
    // and unlocking it later does not clear the mark on this record.
    IsNewGain = !NewRoleManager::Instance().IsRoleUnlock(RoleId);
    RoleName = Localized("text_name_role_" + id);
    // A 1 is appended to the id in the icon, image and spine names: hero 1001 uses
    // "icon_role_10011". The fragment icon further down takes the plain id.
    RoleIcon = DataTableUtility::UiItemUrl("Icon_Role", "icon_role_" + id + "1");
    RoleImage = DataTableUtility::UiItemUrl("Icon_Role", "img_role_" + id + "1");
    RoleSpine = DataTableUtility::UiItemUrl(SpinePackage, "spine_role_" + id + "1");
    RoleProfession = drRoleBase.RoleProfession();
    RoleFragment = drRoleBase.RoleFragment();
    RolePieceUnlock = drRoleBase.RolePieceUnlock();
    RoleTransformPiece = drRoleBase.RoleTransformPiece();
    RoleMinStar = Bound(drRoleBase.RoleStar(), 0, "NewRoleBase", RoleId, "RoleStar");
    RoleMaxStar = Bound(drRoleBase.RoleStar(), 1, "NewRoleBase", RoleId, "RoleStar");
    RoleMinLevel = Bound(drRoleBase.RoleLevel(), 0, "NewRoleBase", RoleId, "RoleLevel");
    RoleMaxLevel = star.RoleLeveLimit();
    RoleStarFactor = star.RoleStarFactor();
    RoleProfessionImage =
        DataTableUtility::UiItemUrl("CommonRes", "c_icon_sx_" + std::to_string(RoleProfession));
    RoleStarImage = DataTableUtility::UiItemUrl("Icon_Common", "bg_xing_" + std::to_string(RoleStar));
    LocationCareer = Localized("text_career_role_" + id);
    RoleFragmentIcon = DataTableUtility::UiItemUrl("Icon_Prop", "icon_piece_role_" + id);
    // Reads RoleLevel, RoleStarFactor and WeaponInfo, so it has to stay below the line that sets
    // the star factor; above it, the power would be computed from a factor not yet loaded.
    RoleCE = CalculateRoleCE();
    UnlockType = drRoleBase.RoleBasesort();
}

void VONewRoleInfo::SetUpgradeItemList(int roleId, int roleLevel, int star, int starPhase) {
    UpgradeItemList = RewardUtility::ParseItemInfo(
        DataTableUtility::GetDRRoleLevelByRoleNew(roleId, roleLevel).RoleLevelCost());
    RemoveItem(UpgradeItemList);
    const DRNewRoleStar& starRow = DataTableUtility::GetDRRoleStarByRoleNew(roleId, star, starPhase);
    RisingStarItemList = StarCost(RoleFragment, starRow.RoleStarCostFirst(), starRow.RoleStarCostSecond());
    RemoveItem(RisingStarItemList);
    // The list is replaced with a single skill point, whatever the hero's level or star.
    SkillUpItemList = {VOItemInfo(ItemIdEnum::ROLE_SKILL_POINT, 1)};
}

int VONewRoleInfo::CalculateRoleCE() const {
    const int roleCE = DataTableUtility::GetDRRoleLevelByRoleNew(RoleId, RoleLevel).RoleCE();
    const int weaponCE =
        DataTableUtility::GetDRWeaponLevelNew(WeaponInfo.WeaponId, WeaponInfo.WeaponLevel).WeaponCE();
    // Without a relic provider the relic addition counts as 0. The sum is stored in RoleCE by
    // InitData, so a relic gained later shows only after the power is calculated again.
    const IHeroRelics* relics = IHeroRelics::Current();
    return HeroRules::CombatPower(roleCE, RoleStarFactor, weaponCE, WeaponInfo.WeaponStarFactor,
                                  relics != nullptr ? relics->GetRelicCombatpowerAddition(RoleId) : 0.f);
}

} // namespace game
