#pragma once
// The story battle's hero side: the base role group with the guard and search teams, a show of the
// squad from a team and a saved state, and two handlers of its own beside the base's: a hero asked for
// by an event comes as a single hero of create type 3, and a hero death with the current team empty ends
// the hero side.
#include <vector>

#include "game/battle/BattleRoleGroupBase.h"
#include "game/entity/BattleRoleMemento.h"

namespace game {

class BattleRoleGroupStory : public BattleRoleGroupBase {
public:
    BattleRoleGroupStory();
    ~BattleRoleGroupStory() override;

    void Init() override;
    void Clear() override;
    // The first hero of the guard team with the id, else of the search team, else null.
    const VONewRoleInfo* GetRoleInfo(int roleId) override;

    void InitRoleInfoList(const std::vector<VONewRoleInfo>& guardRoleInfoList,
                          const std::vector<VONewRoleInfo>& searchRoleInfoList);
    const std::vector<VONewRoleInfo>& GuardRoleInfoList() const { return m_GuardRoleInfoList; }
    const std::vector<VONewRoleInfo>& SearchRoleInfoList() const { return m_SearchRoleInfoList; }

    // A single hero from its record and a saved state: asset "Role/Role{id}" ("Role/Player/PlayerSystem"
    // for hero 99999), identity rotation, active, the create type.
    void CreateRole(const VONewRoleInfo& voNewRoleInfo, const BattleRoleMemento& roleMemento,
                    const engine::Vector3& bornPos, int createType);
    // The squad of a team, with the saved state's strength level and lost HP when one is given.
    void CreateSquad(const std::vector<VONewRoleInfo>& team, const BattleRoleMemento* roleMemento,
                     const engine::Vector3& bornPos, int createType);
    using BattleRoleGroupBase::CreateRole;

    void OnStoryRoleCreateRequest(void* sender, const fw::GameEventArgs& e);
    void OnStoryRoleDead(void* sender, const fw::GameEventArgs& e);

private:
    std::vector<VONewRoleInfo> m_GuardRoleInfoList;
    std::vector<VONewRoleInfo> m_SearchRoleInfoList;
    GameEventSubscriptions m_StorySubscriptions;
};

} // namespace game
