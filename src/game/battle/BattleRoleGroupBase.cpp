/*
 * Runs the hero side of a battle from three events and from direct calls. A create request shows a
 * single hero. A hero death spends a revive and opens the revive panel or, with none left, reports
 * the hero side dead. A revive request hides the old squad and shows a new one built from
 * InitRoleList, which must be filled by then. Showing an entity does not make it the main role:
 * that takes a call to SetMainRole, and the team-wide effects, shields and buffs all go to that
 * one handle.
 */
#include "game/battle/BattleRoleGroupBase.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "engine/navigation/NavAgent.h"
#include "framework/Log.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleCreateRequestEventArgs.h"
#include "game/battle/events/BattleRoleReviveRequestEventArgs.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/TextUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/BattleRoleDeadResponseEventArgs.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "game/entity/ShieldData.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {
// Create type 6 is turned by a yaw of 180 degrees; every other type keeps the unrotated pose.
engine::Quaternion BornRotation(int createType) {
    return createType == 6 ? engine::Quaternion::Euler(0.f, 180.f, 0.f) : engine::Quaternion::Identity();
}
} // namespace

BattleRoleGroupBase::BattleRoleGroupBase() {
    // A virtual call made in a constructor does not reach a subclass, and the qualified name makes
    // that plain: an Init overridden further down is not run from here.
    BattleRoleGroupBase::Init();
}

BattleRoleGroupBase::~BattleRoleGroupBase() {
    // The handlers are bound to this object's address, so they have to be removed before it goes.
    m_Subscriptions.UnsubscribeAll();
}

void BattleRoleGroupBase::Init() {
    GameConfigComponent* config = GameEntry::GameConfig();
    // Without a configuration the count is 0, and the very first death then ends the hero side.
    m_RoleReviveNum = config != nullptr && config->GameConfigInfo() != nullptr
                          ? config->GameConfigInfo()->BATTLE_REVIVE_NUM
                          : 0;
    m_AliveRoleList.clear();
    m_ReviveTimes.clear();
    // The bound handlers are virtual members, so a subclass's override runs through these same
    // pointers.
    m_Subscriptions = GameEventSubscriptions({
        {BattleRoleReviveRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleRoleGroupBase::OnReceiveRoleRevive)},
        {BattleRoleDeadResponseEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleRoleGroupBase::OnRoleDead)},
        {BattleRoleCreateRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleRoleGroupBase::OnRoleCreateRequest)},
    });
    m_Subscriptions.SubscribeAll();
}

void BattleRoleGroupBase::Clear() {
    m_AliveRoleList.clear();
    m_ReviveTimes.clear();
    m_Subscriptions.UnsubscribeAll();
}

void BattleRoleGroupBase::CreateRole(const engine::Vector3& bornPos, int createType,
                                     const std::vector<VONewRoleInfo>& dataByTeam) {
    // A squad is built from its heroes' attributes: with no hero there is nothing to show.
    if (dataByTeam.empty()) {
        fw::Log::Error("The squad is not created: the team has no hero.");
        return;
    }
    auto data = std::make_shared<RoleData>(VONewRoleInfo(VONewRoleInfo::TeamTag{}), RoleData::TeamTag{});
    data->Position = bornPos;
    data->Rotation = BornRotation(createType);
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->IsActive = true;
    data->AssetName = PlayerSystem::SquadAssetName;
    data->CreateType = createType;
    data->Init(dataByTeam);
    // The squad's buff effects are drawn at its own size.
    data->ShapeFactor = 1.f;
    // The data is moved out here, so the local pointer is empty afterwards and must not be used
    // below this call.
    EntityExtension::ShowRole(std::move(data));
}

void BattleRoleGroupBase::CreateRole(const VONewRoleInfo& roleInfo, const engine::Vector3& bornPos,
                                     int createType, int composeLevel) {
    auto data = std::make_shared<RoleData>(roleInfo);
    data->AssetName = "Role/Role" + std::to_string(roleInfo.RoleId);
    data->Position = bornPos;
    data->Rotation = BornRotation(createType);
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->ComposeLevel = composeLevel;
    data->CreateType = createType;
    data->IsActive = true;
    data->ComposeSkillData = roleInfo.ComposeSkillData;
    data->Name = "Role" + std::to_string(data->TypeId) + "_" + std::to_string(data->Id());
    EntityExtension::ShowRole(std::move(data));
}

void BattleRoleGroupBase::CreateRole(std::shared_ptr<RoleData> data) {
    EntityExtension::ShowRole(std::move(data));
}

void BattleRoleGroupBase::AllRoleChangePosition(const engine::Vector3& centerPos) {
    PlayerSystem* main = GetMainRole();
    if (main == nullptr) return;
    engine::NavAgent* agent = main->NavMeshAgent();
    // The agent is off while the transform is written, and on again before Warp, so that the
    // transform and the agent both end at centerPos. A role without an agent is simply moved.
    if (agent != nullptr) agent->SetEnabled(false);
    main->CachedTransform().SetPosition(centerPos);
    if (agent != nullptr) {
        agent->SetEnabled(true);
        agent->Warp(centerPos);
    }
}

void BattleRoleGroupBase::AllRoleActivate(bool isActive) {
    for (const engine::Ref<engine::GameObject>& ref : m_AliveRoleList)
        if (engine::GameObject* go = ref.Get()) go->SetActive(isActive);
}

void BattleRoleGroupBase::AllRoleAddEffect(int effectId, float lifeTime) {
    if (PlayerSystem* main = GetMainRole()) main->AddGameEffect(effectId, lifeTime);
}

void BattleRoleGroupBase::AllRoleAddShield(const ShieldData& shield) {
    // The main role gets its own heap copy, so the caller's shield may change or go out of scope
    // afterwards.
    if (PlayerSystem* main = GetMainRole()) main->AddShield(std::make_shared<ShieldData>(shield));
}

void BattleRoleGroupBase::AllRoleAddBuff(TargetableObject* caster, int buffID) {
    if (PlayerSystem* main = GetMainRole()) main->AddBuff(caster, buffID, 0.f);
}

void BattleRoleGroupBase::IsShowHp(bool isShow) {
    if (PlayerSystem* main = GetMainRole()) main->ShowHp(isShow);
}

const VONewRoleInfo* BattleRoleGroupBase::GetRoleInfo(int roleId) {
    // The first entry with the id wins. The result points into InitRoleList, so it is valid only
    // until that list is replaced or resized; an unknown id gives null.
    auto it = std::find_if(InitRoleList.begin(), InitRoleList.end(),
                           [roleId](const VONewRoleInfo& info) { return info.RoleId == roleId; });
    return it == InitRoleList.end() ? nullptr : &*it;
}

void BattleRoleGroupBase::SetMainRole(PlayerSystem* role) {
    m_MainRole = fw::EntityHandle<PlayerSystem>(role);
}

PlayerSystem* BattleRoleGroupBase::GetMainRole() {
    return m_MainRole.Get();
}

bool BattleRoleGroupBase::HasRole(int roleId) {
    // Asks for the current team and not InitRoleList, so a hero who is only in InitRoleList is
    // found by GetRoleInfo but not here.
    const std::vector<int> team = NewRoleManager::Instance().GetRoleIDByTeam();
    return std::find(team.begin(), team.end(), roleId) != team.end();
}

int BattleRoleGroupBase::GetReviveNum() {
    // OnRoleDead lowers the counter only while it is at least 1, so the clamp matters for a
    // negative configured value.
    return std::max(0, m_RoleReviveNum);
}

std::vector<std::string> BattleRoleGroupBase::GetReviveTimes() {
    return m_ReviveTimes;
}

void BattleRoleGroupBase::OnReceiveRoleRevive(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast is unchecked: it relies on this handler being bound to the revive request's event
    // id alone.
    const auto& revive = static_cast<const BattleRoleReviveRequestEventArgs&>(e);
    // The time is taken when the revive is requested, not at the death, so an offer that is not
    // taken up leaves no entry. Fractions are cut off: 83.9 seconds are recorded as 83.
    const int seconds = engine::Num::TruncToInt(BattleTimerManager::Instance().BattlePassedTime());
    m_ReviveTimes.push_back(TextUtility::GetTimeString(seconds, 1));
    RoleRevive(revive.RevivePosition);
}

void BattleRoleGroupBase::OnRoleCreateRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleRoleCreateRequestEventArgs&>(e);
    CreateRole(request.RoleInfo, request.BornPos, request.CreateType, request.ComposeLevel);
}

void BattleRoleGroupBase::OnRoleDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& dead = static_cast<const BattleRoleDeadResponseEventArgs&>(e);
    // With 2 revives configured, the first death reports 1 left, the second 0 left, and the third
    // takes this branch. The revive is spent at the death, before the player answers the panel.
    if (m_RoleReviveNum < 1) {
        FireGameEvent(this, BattleRoleAllDeadResponseEventArgs::Create());
        return;
    }
    --m_RoleReviveNum;
    PlayerSystem* main = GetMainRole();
    const engine::Vector3 position = main != nullptr ? main->CachedTransform().Position() : engine::Vector3();
    // The panel gets the role id, the position and the revives left after this one, in that order.
    // std::any keeps the exact types, so a listener must cast to the same ones.
    FireGameEvent(this, UINotifyEventArgs::Create(
                            UINotifyType::ShowRoleRevivePanel,
                            {std::any(dead.RoleId), std::any(position), std::any(m_RoleReviveNum)}));
}

void BattleRoleGroupBase::RoleRevive(const engine::Vector3& revivePos) {
    // The old squad is hidden before its successor is requested. The new one takes over as main
    // role only once SetMainRole is called with it.
    if (PlayerSystem* main = GetMainRole()) main->HideSelf();
    CreateRole(revivePos, 2, InitRoleList);
}

} // namespace game
