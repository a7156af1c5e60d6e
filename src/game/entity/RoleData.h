#pragma once
// The data a hero entity is shown with: which heroes it stands for, how it enters the battle and with
// which attributes. A single hero's attributes come from its level, star and weapon rows; the squad's
// are the team's taken together.
#include <memory>
#include <vector>

#include "game/entity/TargetableObjectData.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

class BattleRoleMemento;

class RoleData : public TargetableObjectData {
public:
    // Type id 0, no role info and no attributes yet.
    RoleData() = default;
    explicit RoleData(int typeId) : TargetableObjectData(typeId) {}
    // A single hero: type id = its role id, then Init(roleInfo).
    explicit RoleData(const VONewRoleInfo& roleInfo);
    // A hero brought back from a saved state: its compose level is the saved strength level, and it
    // comes back with the HP it had (the HP lowered by the saved maximum minus the saved HP).
    RoleData(const VONewRoleInfo& roleInfo, const BattleRoleMemento& memento);
    // The squad: type id 0, the role info (the team placeholder) kept, no attributes until Init(team).
    struct TeamTag {};
    RoleData(const VONewRoleInfo& teamRoleInfo, TeamTag);

    // Keeps the role info; the attributes come from the hero's total; shape factor 1.
    void Init(const VONewRoleInfo& roleInfo);
    // The team's totals, in order, merged into one record (sums, except the first hero's crit resistance
    // and move speed, and the configured crit boost). The shape factor is left as it is.
    void Init(const std::vector<VONewRoleInfo>& team);

    const VONewRoleInfo& VORoleInfo() const { return m_VORoleInfo; }
    // The range of the role info's weapon feature (nothing in the battle asks for it).
    float GetWeaponRange() const;

    int RoleIndexInTeam = 0;
    int RoleAttrStrengthLevel = 0;
    int ComposeLevel = 0;
    // 1 and 5 a normal appearance (5 in the mini-gun mode), 2 a revive, 3 a saved hero restored, 6 a
    // hero that does not play.
    int CreateType = 0;
    // The skills of a hero composed in battle, from its record; null for every other hero.
    std::shared_ptr<RoleComposeSkillData> ComposeSkillData;
    // Made empty and never filled.
    std::vector<VONewRoleInfo> roleByTeam;

private:
    VONewRoleInfo m_VORoleInfo;
};

} // namespace game
