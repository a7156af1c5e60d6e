/*
 * Fills a hero's battle attributes from RoleFormula totals: one hero's total directly, or a team's
 * totals integrated into one record. The team constructor leaves them unset until Init is called
 * with the list.
 */
#include "game/entity/RoleData.h"

#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/entity/BattleRoleMemento.h"
#include "game/heroes/RoleFormula.h"

namespace game {

RoleData::RoleData(const VONewRoleInfo& roleInfo) : TargetableObjectData(roleInfo.RoleId) {
    Init(roleInfo);
}

RoleData::RoleData(const VONewRoleInfo& roleInfo, const BattleRoleMemento& memento) : RoleData(roleInfo) {
    ComposeLevel = memento.AttrStrengthLv();
    // Takes off the HP that was missing at the save instead of setting a value: a maximum of 1000
    // with 300 HP consumes 700.
    Attributes().ConsumeHP(memento.MaxHp() - memento.CurHp());
}

RoleData::RoleData(const VONewRoleInfo& teamRoleInfo, TeamTag) : m_VORoleInfo(teamRoleInfo) {}

void RoleData::Init(const VONewRoleInfo& roleInfo) {
    m_VORoleInfo = roleInfo;
    Attributes().Init(RoleFormula::GetRoleTotalAttributeInfo(roleInfo));
    ShapeFactor = 1.f;
}

void RoleData::Init(const std::vector<VONewRoleInfo>& team) {
    std::vector<VOAttributeInfo> totals;
    totals.reserve(team.size());
    for (const VONewRoleInfo& role : team)
        totals.push_back(RoleFormula::GetRoleTotalAttributeInfo(role));
    // Pointers are taken only once totals is full, since growing it could move its elements.
    std::vector<const VOAttributeInfo*> list;
    for (const VOAttributeInfo& total : totals)
        list.push_back(&total);
    Attributes().Init(VOAttributeInfo::AttributeIntegrate(list));
}

float RoleData::GetWeaponRange() const {
    return m_VORoleInfo.WeaponInfo.WeaponFeature().Range();
}

} // namespace game
