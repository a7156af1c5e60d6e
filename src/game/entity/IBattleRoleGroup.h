#pragma once
// The hero side of a battle as the battle systems use it: it shows the squad entity that carries the
// team, knows it as the main role, puts shields, buffs and effects on it for the whole team, moves it,
// and keeps the revives. Every mode makes one in its InitManager.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

class PlayerSystem;

class IBattleRoleGroup {
public:
    virtual ~IBattleRoleGroup() = default;

    virtual void Init() = 0;
    virtual void Clear() = 0;
    // Shows the squad entity at bornPos with the create type, carrying the heroes of dataByTeam.
    virtual void CreateRole(const engine::Vector3& bornPos, int createType,
                            const std::vector<VONewRoleInfo>& dataByTeam) = 0;
    virtual void AllRoleChangePosition(const engine::Vector3& centerPos) = 0;
    virtual void AllRoleActivate(bool isActive) = 0;
    virtual void AllRoleAddEffect(int effectId, float lifeTime) = 0;
    virtual void IsShowHp(bool isShow) = 0;
    // The battle's record of the hero, or null.
    virtual const VONewRoleInfo* GetRoleInfo(int roleId) = 0;
    virtual void SetMainRole(PlayerSystem* role) = 0;
    // The squad entity while it is shown, else null.
    virtual PlayerSystem* GetMainRole() = 0;
    virtual bool HasRole(int roleId) = 0;
    virtual int GetReviveNum() = 0;
    virtual std::vector<std::string> GetReviveTimes() = 0;
};

} // namespace game
