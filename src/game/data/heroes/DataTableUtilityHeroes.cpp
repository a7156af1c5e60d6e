/*
 * Answers questions about heroes, weapons, chips, player levels and skills by row id or by
 * matching columns. StrictRow, Found and NotEmpty turn a miss into an exception whose message
 * names the workbook, while LenientRow and a bare FirstRow give null and a bare Rows may give an
 * empty list. Where several rows match, FirstRow takes the earliest, so the order of a table can
 * change a result. GetSkillIcon joins these lookups to UiItemUrl, which asks the source set by
 * SetUiItemUrlSource before it turns to the current stage. That source is the only state kept
 * here.
 */
#include "game/data/heroes/DataTableUtilityHeroes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/heroes/HeroRules.h"
#include "uikit/Stage.h"

namespace game::DataTableUtility {

namespace {

// The static is built on the first call, so it is ready even for a caller that runs during static
// initialisation. It starts empty, and the reference lets SetUiItemUrlSource assign to it.
UiItemUrlSource& UrlSource() {
    static UiItemUrlSource source;
    return source;
}

} // namespace

// ---- Items ----

const DRItem& GetDRItem(int id) {
    return StrictRow<DRItem>(id, "道具表.xlsx 中没找到id={0}的数据！请检查！");
}

int GetItemTransformDiamond(int id, int num) {
    const float product = GetDRItem(id).TransformDiamond() * static_cast<float>(num);
    return HeroRules::TruncateToInt(product);
}

// Both factors become floats first, so the product is rounded to single precision: 16777217 units
// at 1 dust each give 16777216.
int GetItemTransformStarDust(int id, int num) {
    const float product = static_cast<float>(num) * static_cast<float>(GetDRItem(id).TransformStarDust());
    return HeroRules::TruncateToInt(product);
}

// ---- Heroes ----

const DRNewRoleBase& GetDRRoleBaseNew(int id) {
    return StrictRow<DRNewRoleBase>(id, "New角色基础表.xlsx 中没找到id={0}的数据！请检查！");
}

std::vector<const DRNewRoleBase*> GetDRRoleBaseNewAll() {
    return NotEmpty(Rows<DRNewRoleBase>(), "New角色基础表.xlsx 中没找到数据！请检查！");
}

// A null component and a null info both end in an empty list, which sets no hero aside. The
// conditional yields a temporary list that lives until the called overload has returned.
std::vector<const DRNewRoleBase*> GetDRRoleBaseCanUse(const GameConfigComponent* config) {
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    return GetDRRoleBaseCanUse(info != nullptr ? info->ROLE_LIST_NOT_USE : std::vector<int>{});
}

// Listed ids that match no hero, and repeated ones, change nothing: heroes 1, 2, 3 with the list
// {2, 2, 9} leave 1 and 3. An empty hero table throws, but a list naming every hero gives an empty
// result.
std::vector<const DRNewRoleBase*> GetDRRoleBaseCanUse(const std::vector<int>& roleListNotUse) {
    auto rows = GetDRRoleBaseNewAll();
    std::vector<const DRNewRoleBase*> usable;
    for (const DRNewRoleBase* row : rows) {
        if (std::find(roleListNotUse.begin(), roleListNotUse.end(), row->Id()) == roleListNotUse.end()) {
            usable.push_back(row);
        }
    }
    return usable;
}

// The key is not the row id, so StrictRow does not fit; FirstRow searches the column and Found
// gets the finished message.
const DRNewRoleBase& GetDRRoleBaseByFragIdNew(int roleFragId) {
    return Found(
        FirstRow<DRNewRoleBase>([&](const DRNewRoleBase& r) { return r.RoleFragment() == roleFragId; }),
        fw::Text::Format("New角色基础表.xlsx 中没找到RoleFragment={0}的数据！请检查！", roleFragId));
}

// Goes from hero to weapon to fragment, because the hero row holds only the weapon's id. The
// argument is compared with the fragment id, not with the weapon's own id.
const DRNewRoleBase* GetDRRoleBaseByWeaponIdNew(int weaponFragId) {
    for (const DRNewRoleBase* hero : Rows<DRNewRoleBase>()) {
        // A hero whose weapon row is missing cannot own the fragment; the content check reports it.
        const DRNewWeaponBase* weapon = LenientRow<DRNewWeaponBase>(hero->RoleWeapon());
        if (weapon != nullptr && weapon->WeaponFragment() == weaponFragId) return hero;
    }
    return nullptr;
}

const DRNewRoleLevel& GetDRRoleLevelByRoleNew(int roleId, int roleLevel) {
    return Found(FirstRow<DRNewRoleLevel>([&](const DRNewRoleLevel& r) {
                     return r.RoleId() == roleId && r.RoleLevel() == roleLevel;
                 }),
                 fw::Text::Format("New角色等级表.xlsx 中没找到roleId={0},roleLevel={1}的数据！请检查！",
                                  roleId, roleLevel));
}

// Filters by skill group alone, so if heroes share a group, the level rows of all of them come
// back.
std::vector<const DRNewRoleLevel*> GetRoleLevelBySkill(int skillGroupId) {
    return Rows<DRNewRoleLevel>([&](const DRNewRoleLevel& r) { return r.SkillGroup() == skillGroupId; });
}

std::vector<const DRNewRoleLevel*> GetAllRoleLevel() {
    return Rows<DRNewRoleLevel>();
}

const DRNewRoleStar& GetDRRoleStarByRoleNew(int roleId, int roleStar, int roleStarPhase) {
    return Found(FirstRow<DRNewRoleStar>([&](const DRNewRoleStar& r) {
                     return r.RoleId() == roleId && r.RoleStar() == roleStar &&
                            r.RoleStarPhase() == roleStarPhase;
                 }),
                 fw::Text::Format(
                     "New角色星级表.xlsx 中没找到roleId={0},roleStar={1},roleStarPhase={2}的数据！请检查！",
                     roleId, roleStar, roleStarPhase));
}

int GetRoleLevelLimitNew(int roleId, int roleStar, int roleStarPhase) {
    return GetDRRoleStarByRoleNew(roleId, roleStar, roleStarPhase).RoleLeveLimit();
}

// The size check covers both an empty list and a single value: {1, 5} gives 5, while {5} throws.
int GetRoleStarLimitNew(int roleId) {
    const DRNewRoleBase& hero = GetDRRoleBaseNew(roleId);
    // A RoleStar list without its second value has no highest star; reading past it would be undefined.
    if (hero.RoleStar().size() < 2) {
        throw DataTableException(
            fw::Text::Format("New角色基础表.xlsx 中id={0}的RoleStar不足两个数值！请检查！", roleId));
    }
    return hero.RoleStar()[1];
}

std::vector<const DRNewRoleStar*> GetAllRoleStar() {
    return Rows<DRNewRoleStar>();
}

// A StarSkillID of 0 marks a row without a star skill. Phases are not compared: with roleStar 3,
// each phase row of stars up to 3 counts, and an id repeated over phases comes back once per row.
std::vector<const DRNewRoleStar*> GetRoleStarByStar(int roleId, int roleStar) {
    return Rows<DRNewRoleStar>([&](const DRNewRoleStar& r) {
        return r.RoleId() == roleId && r.RoleStar() <= roleStar && r.StarSkillID() != 0;
    });
}

// ---- Weapons and chips ----

const DRNewWeaponBase& GetDRWeaponBaseNew(int id) {
    return StrictRow<DRNewWeaponBase>(id, "New武器基础表.xlsx 中没找到id={0}的数据！请检查！");
}

const DRNewWeaponLevel& GetDRWeaponLevelNew(int weaponId, int weaponLevel) {
    return Found(FirstRow<DRNewWeaponLevel>([&](const DRNewWeaponLevel& r) {
                     return r.WeaponId() == weaponId && r.WeaponLevel() == weaponLevel;
                 }),
                 fw::Text::Format("New武器等级表.xlsx 中没找到weaponId={0},weaponLevel={1}的数据！请检查！",
                                  weaponId, weaponLevel));
}

// Despite its name, skillId is compared with SkillGroup and not with the row id.
const DRNewWeaponFeature& GetDRWeaponFeatureNew(int skillId, int skillLevel) {
    return Found(
        FirstRow<DRNewWeaponFeature>([&](const DRNewWeaponFeature& r) {
            return r.SkillGroup() == skillId && r.SkillLevel() == skillLevel;
        }),
        fw::Text::Format("New武器特性表.xlsx 中没找到 skillGroup={0} skillLevel={1} 的数据！请检查！",
                         skillId, skillLevel));
}

std::vector<const DRNewWeaponStar*> GetAllDRNewWeaponStar() {
    return Rows<DRNewWeaponStar>();
}

const DRNewWeaponStar& GetDRWeaponStarByRoleNew(int weaponId, int weaponStar, int weaponStarPhase) {
    return Found(
        FirstRow<DRNewWeaponStar>([&](const DRNewWeaponStar& r) {
            return r.WeaponId() == weaponId && r.WeaponStar() == weaponStar &&
                   r.WeaponStarPhase() == weaponStarPhase;
        }),
        fw::Text::Format(
            "New武器星级表.xlsx 中没找到weaponId={0},weaponStar={1},weaponStarPhase={2}的数据！请检查！",
            weaponId, weaponStar, weaponStarPhase));
}

std::vector<const DRSkillChipLib*> GetAllChipsLib() {
    return Rows<DRSkillChipLib>();
}

const DRSkillChipLib& GetOneChipsLib(int chipId) {
    return StrictRow<DRSkillChipLib>(chipId, "技能芯片库表.xlsx 中没有找到 ID= {0} 的数据! 请检查");
}

// ---- Player levels ----

const DRPlayerLevel& GetDRPlayerLevel(int id) {
    return StrictRow<DRPlayerLevel>(id, "玩家等级表.xlsx中找不到对应id={0}的数据！");
}

// Searches by PlayerGrade, whereas GetDRPlayerLevel takes the row id; the two numbers are not
// interchangeable.
const DRPlayerLevel& GetDRPlayerLevelByLevel(int playerLevel) {
    return Found(
        FirstRow<DRPlayerLevel>([&](const DRPlayerLevel& r) { return r.PlayerGrade() == playerLevel; }),
        fw::Text::Format("玩家等级表.xlsx中找不到对应PlayerGrade = {0}的数据！", playerLevel));
}

std::vector<const DRPlayerLevel*> GetDRPlayerLevelByLessLevel(int playerLevel) {
    // The rows up to and including the level; the message speaks of rows below it, as it always has.
    return NotEmpty(
        Rows<DRPlayerLevel>([&](const DRPlayerLevel& r) { return r.PlayerGrade() <= playerLevel; }),
        fw::Text::Format("玩家等级表.xlsx中找不到PlayerGrade < {0}的数据！", playerLevel));
}

std::vector<const DRPlayerLevel*> GetDRPlayerLevelAll() {
    return Rows<DRPlayerLevel>();
}

// Reads the last row instead of searching for a maximum, so it depends on rising order: grades 1,
// 2, 3 give 3, but 1, 3, 2 would give 2. NotEmpty must run first, since back() on an empty vector
// is undefined.
int GetPlayerLevelMax() {
    return NotEmpty(Rows<DRPlayerLevel>(), "玩家等级表.xlsx中找不到数据！").back()->PlayerGrade();
}

// ---- Hero skills ----

std::vector<const DRNewSkillPPF*> GetAllSkillData() {
    return Rows<DRNewSkillPPF>();
}

// The levels of one skill share a SkillSignID, so this returns a row per level; GetNewSkillByID
// takes the row's own id instead.
std::vector<const DRNewSkillPPF*> GetAllSkillDataByID(int signID) {
    return Rows<DRNewSkillPPF>([&](const DRNewSkillPPF& r) { return r.SkillSignID() == signID; });
}

const DRNewSkillPPF* GetNewSkillByID(int skillID) {
    return LenientRow<DRNewSkillPPF>(skillID);
}

const DRNewSkillPPF* GetNewSkillByRoleID(int roleID) {
    return FirstRow<DRNewSkillPPF>([&](const DRNewSkillPPF& r) { return r.UseRoleID() == roleID; });
}

std::vector<const DRNewSkillPPF*> GetNewSkillsByRoleID(int roleID) {
    return Rows<DRNewSkillPPF>([&](const DRNewSkillPPF& r) { return r.UseRoleID() == roleID; });
}

// A CompoundID list with no entry or just one does not count as a compound.
std::vector<const DRNewSkillPPF*> GetComSkill() {
    return Rows<DRNewSkillPPF>([](const DRNewSkillPPF& r) { return r.CompoundID().size() > 1; });
}

const DRNewSkillPPF* GetNewSkillBySignIDAndSkillLevel(int skillSignID, int skillLevel) {
    return FirstRow<DRNewSkillPPF>([&](const DRNewSkillPPF& r) {
        return r.SkillSignID() == skillSignID && r.SkillLevel() == skillLevel;
    });
}

std::vector<const DRNewSkillPPF*> GetNewSkillBySignIDAndSkillLevels(int skillSignID) {
    return GetAllSkillDataByID(skillSignID);
}

// The flag is compared here, so false finds the first row not marked as max level, which is level
// 1 only if the table lists it first.
const DRNewSkillPPF* GetNewSkillBySignIDAndMaxLevel(int skillSignID, bool isMaxLevel) {
    return FirstRow<DRNewSkillPPF>([&](const DRNewSkillPPF& r) {
        return r.SkillSignID() == skillSignID && r.IsMaxLevel() == isMaxLevel;
    });
}

const DRNewMaxSkillPPF* GetNewSkillEffectByID(int skillEffeftId) {
    return LenientRow<DRNewMaxSkillPPF>(skillEffeftId);
}

std::vector<const DRNewMaxSkillPPF*> GetMaxSkillsBySignID(int signId) {
    return Rows<DRNewMaxSkillPPF>([&](const DRNewMaxSkillPPF& r) { return r.SkillSignID() == signId; });
}

// ---- Attribute skills ----

std::vector<const DRGlobalAttributeControlPPF*> GetAllGlobalAttributeControlData() {
    return Rows<DRGlobalAttributeControlPPF>();
}

const DRGlobalAttributeControlPPF* GetGlobalAttributeControlByID(int id) {
    return LenientRow<DRGlobalAttributeControlPPF>(id);
}

const DRGlobalAttributeControlPPF* GetGlobalAttributeControlByRoleID(int RoleID) {
    return FirstRow<DRGlobalAttributeControlPPF>(
        [&](const DRGlobalAttributeControlPPF& r) { return r.UseRoleID() == RoleID; });
}

std::vector<const DRGlobalAttributeControlPPF*> GetGlobalAttributeControlsByRoleID(int RoleID) {
    return Rows<DRGlobalAttributeControlPPF>(
        [&](const DRGlobalAttributeControlPPF& r) { return r.UseRoleID() == RoleID; });
}

const DRGlobalAttributeControlPPF* GetGlobalAttributeControlySignIdAndLevel(int skillSignID, int level) {
    return FirstRow<DRGlobalAttributeControlPPF>([&](const DRGlobalAttributeControlPPF& r) {
        return r.SkillSignID() == skillSignID && r.SkillLevel() == level;
    });
}

std::vector<const DRGlobalAttributeControlPPF*> GetBuffSkillBySignID(int skillSignID) {
    return Rows<DRGlobalAttributeControlPPF>(
        [&](const DRGlobalAttributeControlPPF& r) { return r.SkillSignID() == skillSignID; });
}

// Relies on the row's IsMax mark and compares no levels, so a skill without a marked row gives
// null.
const DRGlobalAttributeControlPPF* GetGlobalAttributeControlMaxLevel(int skillSignID) {
    return FirstRow<DRGlobalAttributeControlPPF>(
        [&](const DRGlobalAttributeControlPPF& r) { return r.SkillSignID() == skillSignID && r.IsMax(); });
}

// ---- Skill weights and star skills ----

std::vector<const DRNewSkillWeightPPF*> GetAllNewSkillWeightData() {
    return Rows<DRNewSkillWeightPPF>();
}

const DRNewSkillWeightPPF* GetNewSkillWeightData(int id) {
    return FirstRow<DRNewSkillWeightPPF>([&](const DRNewSkillWeightPPF& r) { return r.Id() == id; });
}

const DRNewSkillWeightPPF* GetNewSkillWeightData(int signID, int skillLevel) {
    return FirstRow<DRNewSkillWeightPPF>([&](const DRNewSkillWeightPPF& r) {
        return r.SkillSignID() == signID && r.SkillLevel() == skillLevel;
    });
}

// The type of the second argument picks the overload: true comes here, while 1 goes to the level
// form and looks for level 1.
const DRNewSkillWeightPPF* GetNewSkillWeightData(int signID, bool isMaxLevel) {
    (void)isMaxLevel;
    return FirstRow<DRNewSkillWeightPPF>(
        [&](const DRNewSkillWeightPPF& r) { return r.SkillSignID() == signID && r.IsLevelMax(); });
}

const DRStarSkillLib* GetStarSkillByID(int id) {
    return FirstRow<DRStarSkillLib>([&](const DRStarSkillLib& r) { return r.Id() == id; });
}

// ---- Icons ----

std::string GetSkillIcon(int skillID, bool isMax) {
    // Points at the string inside the table row, so it stays usable after the row variable of the
    // branch goes out of scope. Null afterwards means that no row was found.
    const std::string* icon = nullptr;
    // This test must come first, because an evolution id may fall inside the attribute range.
    // Without isMax, 2000 and 3999 go to the attribute table, and 1999 and 4000 to the hero skill
    // table.
    if (isMax) {
        if (const DRNewMaxSkillPPF* row = GetNewSkillEffectByID(skillID)) icon = &row->IconID();
    } else if (skillID >= AttributeSkillFirstSignId && skillID <= AttributeSkillLastSignId) {
        if (const auto* row = GetGlobalAttributeControlySignIdAndLevel(skillID, 1)) icon = &row->IconID();
    } else {
        if (const DRNewSkillPPF* row = GetNewSkillBySignIDAndSkillLevel(skillID, 1)) icon = &row->IconID();
    }
    if (icon == nullptr) {
        // Missing content shows as an empty icon instead of stopping the form that asked.
        engine::Logger::Write(
            engine::LogLevel::Warning,
            fw::Text::Format("技能图标：没有找到技能 {0} 的数据（isMax={1}）", skillID, isMax));
        return {};
    }
    return UiItemUrl(SkillIconPackage, *icon);
}

// An empty function clears the source, since UiItemUrl tests it before calling.
void SetUiItemUrlSource(UiItemUrlSource source) {
    UrlSource() = std::move(source);
}

// A source that is set has the last word: its answer is returned even when empty, with no second
// try at the stage. The stage is fetched on each call, and without one the address is empty.
std::string UiItemUrl(std::string_view package, std::string_view item) {
    if (UrlSource()) return UrlSource()(package, item);
    uikit::Stage* stage = uikit::Stage::Current();
    return stage != nullptr ? stage->Packages().ItemUrl(package, item) : std::string();
}

} // namespace game::DataTableUtility
