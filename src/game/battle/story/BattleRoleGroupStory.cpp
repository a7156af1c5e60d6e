/*
 * Builds the hero data for the story battle from stored records and hands it to the base group. A
 * single hero and a squad take separate paths: the first needs a record and a saved state, the
 * second a team and, if there is one, a saved state. Two event handlers work on top of the base's,
 * one for requested heroes and one that checks for an emptied team. Their subscription list is
 * built once in the constructor; after that Init and Clear only switch it on and off.
 */
#include "game/battle/story/BattleRoleGroupStory.h"

#include <algorithm>

#include "framework/Log.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleCreateRequestEventArgs.h"
#include "game/core/GameEventFire.h"
#include "game/entity/BattleRoleDeadResponseEventArgs.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "game/heroes/NewRoleManager.h"

namespace game {

BattleRoleGroupStory::BattleRoleGroupStory() {
    // The base's constructor ran the base's Init; the story's own handlers come on top.
    m_StorySubscriptions = GameEventSubscriptions({
        {BattleRoleCreateRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleRoleGroupStory::OnStoryRoleCreateRequest)},
        {BattleRoleDeadResponseEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleRoleGroupStory::OnStoryRoleDead)},
    });
    // While the base is being constructed, a virtual call resolves to the base's version, so the
    // Init override below does not run then and the story handlers must be subscribed here.
    m_StorySubscriptions.SubscribeAll();
}

BattleRoleGroupStory::~BattleRoleGroupStory() {
    // The handlers are bound to this object's address, so they have to be off before it goes away.
    m_StorySubscriptions.UnsubscribeAll();
}

void BattleRoleGroupStory::Init() {
    BattleRoleGroupBase::Init();
    m_StorySubscriptions.SubscribeAll();
}

void BattleRoleGroupStory::Clear() {
    BattleRoleGroupBase::Clear();
    // The list itself is kept, so a later Init can subscribe the same handlers again. The two team
    // lists are not emptied either: GetRoleInfo still finds their heroes after a Clear.
    m_StorySubscriptions.UnsubscribeAll();
}

const VONewRoleInfo* BattleRoleGroupStory::GetRoleInfo(int roleId) {
    for (const std::vector<VONewRoleInfo>* team : {&m_GuardRoleInfoList, &m_SearchRoleInfoList}) {
        auto it = std::find_if(team->begin(), team->end(),
                               [roleId](const VONewRoleInfo& info) { return info.RoleId == roleId; });
        // The pointer aims into the stored list, so it must not be kept across InitRoleInfoList,
        // which reassigns both lists.
        if (it != team->end()) return &*it;
    }
    return nullptr;
}

void BattleRoleGroupStory::InitRoleInfoList(const std::vector<VONewRoleInfo>& guardRoleInfoList,
                                            const std::vector<VONewRoleInfo>& searchRoleInfoList) {
    m_GuardRoleInfoList = guardRoleInfoList;
    m_SearchRoleInfoList = searchRoleInfoList;
}

void BattleRoleGroupStory::CreateRole(const VONewRoleInfo& voNewRoleInfo,
                                      const BattleRoleMemento& roleMemento, const engine::Vector3& bornPos,
                                      int createType) {
    auto data = std::make_shared<RoleData>(voNewRoleInfo, roleMemento);
    data->AssetName = voNewRoleInfo.RoleId == 99999 ? std::string(PlayerSystem::SquadAssetName)
                                                    : "Role/Role" + std::to_string(voNewRoleInfo.RoleId);
    data->Position = bornPos;
    data->Rotation = engine::Quaternion::Euler(0.f, 0.f, 0.f);
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->IsActive = true;
    data->CreateType = createType;
    BattleRoleGroupBase::CreateRole(std::move(data));
}

void BattleRoleGroupStory::CreateSquad(const std::vector<VONewRoleInfo>& team,
                                       const BattleRoleMemento* roleMemento, const engine::Vector3& bornPos,
                                       int createType) {
    // An empty team leaves only a log line: no data is built and the base group is not called.
    if (team.empty()) {
        fw::Log::Error("The squad is not created: the team has no hero.");
        return;
    }
    auto data = std::make_shared<RoleData>(VONewRoleInfo(VONewRoleInfo::TeamTag{}), RoleData::TeamTag{});
    data->Position = bornPos;
    data->Rotation = engine::Quaternion::Euler(0.f, 0.f, 0.f);
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->IsActive = true;
    data->AssetName = PlayerSystem::SquadAssetName;
    data->CreateType = createType;
    data->Init(team);
    data->ShapeFactor = 1.f;
    if (roleMemento != nullptr) {
        // The squad comes back as it left the other scene: its strength level and the HP it had lost.
        data->ComposeLevel = roleMemento->AttrStrengthLv();
        // The loss is carried over, not the current value: saved at 320 of 500 HP, the squad has
        // 180 consumed from whatever maximum its new data has.
        data->Attributes().ConsumeHP(roleMemento->MaxHp() - roleMemento->CurHp());
    }
    BattleRoleGroupBase::CreateRole(std::move(data));
}

void BattleRoleGroupStory::OnStoryRoleCreateRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The unchecked cast relies on this handler being subscribed under this event's id alone.
    const auto& request = static_cast<const BattleRoleCreateRequestEventArgs&>(e);
    BattleRoleGroupBase::CreateRole(request.RoleInfo, request.BornPos, 3, 0);
}

void BattleRoleGroupStory::OnStoryRoleDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    NewRoleManager& roles = NewRoleManager::Instance();
    // Which hero died does not matter: the count comes from the role manager's current team, not
    // from the guard and search lists held here.
    if (roles.GetTeamRoleNum(roles.currentTeamIndex) == 0)
        FireGameEvent(this, BattleRoleAllDeadResponseEventArgs::Create());
}

} // namespace game
