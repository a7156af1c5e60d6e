#pragma once
// Lookups over the hero, weapon, skill-chip, item, player-level and battle-skill tables. They follow
// the rules of DataTableUtility.h: strict lookups throw DataTableException with their message, lenient
// ones give null, filtered and whole-table ones give a new list in file order (empty on no match).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/heroes/DRNewRoleLevel.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/DRNewSkillWeightPPF.h"
#include "game/data/heroes/DRNewWeaponBase.h"
#include "game/data/heroes/DRNewWeaponFeature.h"
#include "game/data/heroes/DRNewWeaponLevel.h"
#include "game/data/heroes/DRNewWeaponStar.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/heroes/DRSkillChipLib.h"
#include "game/data/heroes/DRStarSkillLib.h"

namespace game {
class GameConfigComponent;
} // namespace game

namespace game::DataTableUtility {

// ---- Items ----
const DRItem& GetDRItem(int id);
// The diamonds for num units: TransformDiamond times num in single precision, truncated toward zero.
int GetItemTransformDiamond(int id, int num);
// The star dust for num units: num times TransformStarDust, both as single-precision floats, truncated.
int GetItemTransformStarDust(int id, int num);

// ---- Heroes ----
const DRNewRoleBase& GetDRRoleBaseNew(int id);
// Every hero row; an empty table throws.
std::vector<const DRNewRoleBase*> GetDRRoleBaseNewAll();
// Every hero whose id the configuration's ROLE_LIST_NOT_USE does not list, in file order (every hero
// when there is no configuration component or it has not read its document yet). The caller hands
// the game's configuration component.
std::vector<const DRNewRoleBase*> GetDRRoleBaseCanUse(const GameConfigComponent* config);
// The same with the list of heroes set aside given.
std::vector<const DRNewRoleBase*> GetDRRoleBaseCanUse(const std::vector<int>& roleListNotUse);
const DRNewRoleBase& GetDRRoleBaseByFragIdNew(int roleFragId);
// The first hero whose weapon's WeaponFragment is weaponFragId, or null.
const DRNewRoleBase* GetDRRoleBaseByWeaponIdNew(int weaponFragId);
const DRNewRoleLevel& GetDRRoleLevelByRoleNew(int roleId, int roleLevel);
std::vector<const DRNewRoleLevel*> GetRoleLevelBySkill(int skillGroupId);
std::vector<const DRNewRoleLevel*> GetAllRoleLevel();
const DRNewRoleStar& GetDRRoleStarByRoleNew(int roleId, int roleStar, int roleStarPhase);
// The hero's level cap at that star and phase.
int GetRoleLevelLimitNew(int roleId, int roleStar, int roleStarPhase);
// The hero's highest star: the second value of its RoleStar list.
int GetRoleStarLimitNew(int roleId);
std::vector<const DRNewRoleStar*> GetAllRoleStar();
// The star rows of the hero up to that star that carry a star skill.
std::vector<const DRNewRoleStar*> GetRoleStarByStar(int roleId, int roleStar);

// ---- Weapons and chips ----
const DRNewWeaponBase& GetDRWeaponBaseNew(int id);
const DRNewWeaponLevel& GetDRWeaponLevelNew(int weaponId, int weaponLevel);
const DRNewWeaponFeature& GetDRWeaponFeatureNew(int skillId, int skillLevel);
std::vector<const DRNewWeaponStar*> GetAllDRNewWeaponStar();
const DRNewWeaponStar& GetDRWeaponStarByRoleNew(int weaponId, int weaponStar, int weaponStarPhase);
std::vector<const DRSkillChipLib*> GetAllChipsLib();
const DRSkillChipLib& GetOneChipsLib(int chipId);

// ---- Player levels ----
const DRPlayerLevel& GetDRPlayerLevel(int id);
const DRPlayerLevel& GetDRPlayerLevelByLevel(int playerLevel);
// The rows with PlayerGrade at most playerLevel; none throws.
std::vector<const DRPlayerLevel*> GetDRPlayerLevelByLessLevel(int playerLevel);
std::vector<const DRPlayerLevel*> GetDRPlayerLevelAll();
// PlayerGrade of the last row in file order; an empty table throws.
int GetPlayerLevelMax();

// ---- Hero skills ----
std::vector<const DRNewSkillPPF*> GetAllSkillData();
std::vector<const DRNewSkillPPF*> GetAllSkillDataByID(int signID);
const DRNewSkillPPF* GetNewSkillByID(int skillID);
const DRNewSkillPPF* GetNewSkillByRoleID(int roleID);
std::vector<const DRNewSkillPPF*> GetNewSkillsByRoleID(int roleID);
// The compound skills: rows whose CompoundID holds more than one sign id.
std::vector<const DRNewSkillPPF*> GetComSkill();
const DRNewSkillPPF* GetNewSkillBySignIDAndSkillLevel(int skillSignID, int skillLevel);
std::vector<const DRNewSkillPPF*> GetNewSkillBySignIDAndSkillLevels(int skillSignID);
const DRNewSkillPPF* GetNewSkillBySignIDAndMaxLevel(int skillSignID, bool isMaxLevel);
const DRNewMaxSkillPPF* GetNewSkillEffectByID(int skillEffeftId);
std::vector<const DRNewMaxSkillPPF*> GetMaxSkillsBySignID(int signId);

// ---- Attribute skills ----
std::vector<const DRGlobalAttributeControlPPF*> GetAllGlobalAttributeControlData();
const DRGlobalAttributeControlPPF* GetGlobalAttributeControlByID(int id);
const DRGlobalAttributeControlPPF* GetGlobalAttributeControlByRoleID(int RoleID);
std::vector<const DRGlobalAttributeControlPPF*> GetGlobalAttributeControlsByRoleID(int RoleID);
const DRGlobalAttributeControlPPF* GetGlobalAttributeControlySignIdAndLevel(int skillSignID, int level);
std::vector<const DRGlobalAttributeControlPPF*> GetBuffSkillBySignID(int skillSignID);
const DRGlobalAttributeControlPPF* GetGlobalAttributeControlMaxLevel(int skillSignID);

// ---- Skill weights and star skills ----
std::vector<const DRNewSkillWeightPPF*> GetAllNewSkillWeightData();
const DRNewSkillWeightPPF* GetNewSkillWeightData(int id);
const DRNewSkillWeightPPF* GetNewSkillWeightData(int signID, int skillLevel);
// The first top-level weight row of the sign id. The game always asks with isMaxLevel true; the flag
// only tells this form apart from the level form.
const DRNewSkillWeightPPF* GetNewSkillWeightData(int signID, bool isMaxLevel);
const DRStarSkillLib* GetStarSkillByID(int id);

// ---- Icons ----
// Sign ids from here to AttributeSkillLastSignId belong to attribute skills.
inline constexpr int AttributeSkillFirstSignId = 2000;
inline constexpr int AttributeSkillLastSignId = 3999;
inline constexpr const char* SkillIconPackage = "Icon_Skill";
// The UI address of a skill's icon: an evolution's own icon when isMax (skillID is then the evolution
// id), else the icon of level 1 of the skill (attribute skills from 2000 to 3999 included). "" when the
// row is missing (with a warning naming the skill) or the UI has no such item.
std::string GetSkillIcon(int skillID, bool isMax);

// Where item addresses come from: the UI toolkit's package registry of the running stage by default.
// Tests put their own source in; null restores the default.
using UiItemUrlSource = std::function<std::string(std::string_view package, std::string_view item)>;
void SetUiItemUrlSource(UiItemUrlSource source);
std::string UiItemUrl(std::string_view package, std::string_view item);

} // namespace game::DataTableUtility
