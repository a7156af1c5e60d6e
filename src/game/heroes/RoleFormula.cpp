/*
 * Turns a hero's id, level and star into attribute values by reading table rows and folding them
 * into bags. One template reads the hero's and the weapon's level rows into the same set of kinds,
 * so the two bags add up kind by kind. Each side is scaled by its own star factor before the sum,
 * so neither factor touches the other's share. Nothing is kept between calls.
 */
#include "game/heroes/RoleFormula.h"

#include "game/data/heroes/DataTableUtilityHeroes.h"

namespace game {

namespace {

// The eleven values of a level row (the hero's and the weapon's have the same columns).
template <class Row> VOAttributeInfo LevelValues(const Row& row) {
    VOAttributeInfo info;
    info.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, row.AttackSpeed());
    info.SetFloatValue(AttributeTypeEnum::MOVE_SPEED, row.MoveSpeed());
    info.SetFloatValue(AttributeTypeEnum::RUN_SPEED, 0.f);
    info.SetFloatValue(AttributeTypeEnum::ATTACK, static_cast<float>(row.Attack()));
    info.SetFloatValue(AttributeTypeEnum::HP, static_cast<float>(row.Hp()));
    info.SetFloatValue(AttributeTypeEnum::MAX_HP, static_cast<float>(row.Hp()));
    info.SetFloatValue(AttributeTypeEnum::DEFENSE, static_cast<float>(row.Defense()));
    info.SetFloatValue(AttributeTypeEnum::SHIELD, static_cast<float>(row.Shield()));
    info.SetFloatValue(AttributeTypeEnum::CRIT_RATE, row.CritRate());
    info.SetFloatValue(AttributeTypeEnum::CRIT_BOOST, static_cast<float>(row.CritBoost()));
    info.SetFloatValue(AttributeTypeEnum::CRIT_RESIST, static_cast<float>(row.CritResist()));
    return info;
}

} // namespace

VOAttributeInfo RoleFormula::GetRoleTotalAttributeInfo(const VONewRoleInfo& roleInfo) {
    VOAttributeInfo total;
    // Returns ahead of the table lookups, so the placeholder id is never used as a table key.
    if (roleInfo.RoleId == VONewRoleInfo::TeamRoleId) return total;
    const DRNewRoleStar& star =
        DataTableUtility::GetDRRoleStarByRoleNew(roleInfo.RoleId, roleInfo.RoleStar, roleInfo.RoleStarPhase);
    VOAttributeInfo base = GetRoleBaseAttributeInfo(roleInfo);
    // Each side is truncated before the sum: attack 105 and weapon attack 33, both at factor 1.5,
    // give 157 + 49 = 206, where scaling the sum would give 207.
    base.ScaleAttribute(star.RoleStarFactor());
    total.AddAttributeInfo(&base);
    if (roleInfo.HasWeapon()) {
        const VOAttributeInfo weapon = GetWeaponAttributeInfo(roleInfo.WeaponInfo);
        total.AddAttributeInfo(&weapon);
    }
    return total;
}

VOAttributeInfo RoleFormula::GetRoleBaseAttributeInfo(const VONewRoleInfo& roleInfo) {
    return LevelValues(DataTableUtility::GetDRRoleLevelByRoleNew(roleInfo.RoleId, roleInfo.RoleLevel));
}

VOAttributeInfo RoleFormula::GetWeaponAttributeInfo(const VONewWeaponInfo& weaponInfo) {
    VOAttributeInfo info =
        LevelValues(DataTableUtility::GetDRWeaponLevelNew(weaponInfo.WeaponId, weaponInfo.WeaponLevel));
    // The factor is the one stored when the weapon info was built; the hero's is read from its
    // star row at each call.
    info.ScaleAttribute(weaponInfo.WeaponStarFactor);
    return info;
}

} // namespace game
