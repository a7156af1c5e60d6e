#pragma once
// The hero side of a battle: it shows the squad entity that carries the team (or a single hero of its
// own), knows the squad as the main role, gives it shields, buffs and effects for the whole team, moves
// it, and keeps the revives: a hero death opens the revive offer while revives are left, and the death
// after the last one ends the hero side (BattleRoleAllDeadResponseEventArgs).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/EventHandler.h"
#include "framework/entity/EntityHandle.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entity/IBattleRoleGroup.h"

namespace engine {
class GameObject;
}

namespace fw {
class GameEventArgs;
}

namespace game {

class RoleData;
class ShieldData;
class TargetableObject;

class BattleRoleGroupBase : public IBattleRoleGroup {
public:
    // Runs Init.
    BattleRoleGroupBase();
    ~BattleRoleGroupBase() override;
    BattleRoleGroupBase(const BattleRoleGroupBase&) = delete;
    BattleRoleGroupBase& operator=(const BattleRoleGroupBase&) = delete;

    // ---- The interface ----
    // The revives of the game configuration, empty lists, and the revive, death and create handlers.
    void Init() override;
    // Empties the lists and removes the three handlers.
    void Clear() override;
    // Shows the squad: the team placeholder's data from the heroes of dataByTeam, at bornPos (yaw 180
    // for create type 6), asset "Role/Player/PlayerSystem".
    void CreateRole(const engine::Vector3& bornPos, int createType,
                    const std::vector<VONewRoleInfo>& dataByTeam) override;
    // Moves the main role there with its agent switched off and on again; nothing without one.
    void AllRoleChangePosition(const engine::Vector3& centerPos) override;
    // Every object of the alive list (nothing adds to it: the phases activate the squad themselves).
    void AllRoleActivate(bool isActive) override;
    void AllRoleAddEffect(int effectId, float lifeTime) override;
    void IsShowHp(bool isShow) override;
    const VONewRoleInfo* GetRoleInfo(int roleId) override;
    void SetMainRole(PlayerSystem* role) override;
    PlayerSystem* GetMainRole() override;
    // One of the current team's heroes.
    bool HasRole(int roleId) override;
    // Never below 0.
    int GetReviveNum() override;
    std::vector<std::string> GetReviveTimes() override;

    // ---- Handlers and hooks a subclass may replace ----
    virtual void OnReceiveRoleRevive(void* sender, const fw::GameEventArgs& e);
    virtual void OnRoleCreateRequest(void* sender, const fw::GameEventArgs& e);
    virtual void OnRoleDead(void* sender, const fw::GameEventArgs& e);
    // Hides the main role and shows a new squad there with create type 2 and every hero of the battle.
    virtual void RoleRevive(const engine::Vector3& revivePos);

    // ---- More forms ----
    // A single hero as an entity of its own: asset "Role/Role{id}", named "Role{type id}_{entity id}".
    void CreateRole(const VONewRoleInfo& roleInfo, const engine::Vector3& bornPos, int createType,
                    int composeLevel);
    void CreateRole(std::shared_ptr<RoleData> data);
    void AllRoleAddShield(const ShieldData& shield);
    void AllRoleAddBuff(TargetableObject* caster, int buffID);
    void InitRoleInfoList(const std::vector<VONewRoleInfo>& list) { InitRoleList = list; }

    // The heroes of this battle: the team plus any trial heroes.
    std::vector<VONewRoleInfo> InitRoleList;

protected:
    std::vector<engine::Ref<engine::GameObject>> m_AliveRoleList;
    fw::EntityHandle<PlayerSystem> m_MainRole;
    int m_RoleReviveNum = 0;
    std::vector<std::string> m_ReviveTimes;

private:
    GameEventSubscriptions m_Subscriptions;
};

// The chapter mode's role group: the base as it is.
class BattleRoleGroupChapter : public BattleRoleGroupBase {};

} // namespace game
