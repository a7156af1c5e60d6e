/*
 * Runs the battle's air drops from schedule to effect. A strategy's routine waits, picks a landing
 * point near the squad and shows a parachute there; the drop then reports back through events,
 * which fill and empty records keyed by its uid. A landing point stays in the used list from the
 * moment it is picked until the drop's remove event, so later picks pass it over. Init must run
 * before the first schedule, because it reads the scene's points and subscribes the handlers that
 * keep the records. ValidAirDropItem applies the field-wide effects for props, for debug keys and
 * for the battle items.
 */
#include "game/battle/spawn/BattleAirDropManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/EntityComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/events/EntityShownEvent.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSkillStopTimeManager.h"
#include "game/battle/events/BattleRoleStrengthRequestEventArgs.h"
#include "game/battle/spawn/AirDropEntities.h"
#include "game/battle/spawn/BattleAirDropEvents.h"
#include "game/battle/spawn/SupperBoomEntity.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/sceneconfig/SaveBaseConfigInfo.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"

namespace game {

// The order matters: the records are emptied first, so the points are read into an empty list and
// no handler runs against records of an earlier battle.
void BattleAirDropManager::Init() {
    InitData();
    InitDropPoints();
    SubscribeEvents();
}

// Unsubscribes before emptying, so a drop event can't refill the records afterwards. The request
// logs (StartedStrategies, UsedItems, MainCopyRequests) are reset here and not in InitData, so
// Init alone keeps what they hold.
void BattleAirDropManager::Clear() {
    UnsubscribeEvents();
    m_AllDropPointList.clear();
    m_AirDropInfoDict.Clear();
    m_UsedDropPointList.clear();
    m_DropPointByUid.clear();
    StartedStrategies.clear();
    UsedItems.clear();
    MainCopyRequests = 0;
}

void BattleAirDropManager::InitData() {
    m_AirDropInfoDict.Clear();
    m_AllDropPointList.clear();
    m_UsedDropPointList.clear();
    m_AirDropBoxEntityIdList.clear();
    m_AirDropPropEntityIdList.clear();
    m_AirDropPropEntityPosAndTypeDict.Clear();
    m_DropPointByUid.clear();
}

// Reads the points once, so a scene point that moves later isn't followed. When the root object or
// the scene config is absent the list stays empty, and FindDropPoint then answers with the squad's
// own position.
void BattleAirDropManager::InitDropPoints() {
    engine::Engine* engine = engine::Engine::Current();
    engine::GameObject* root = engine != nullptr ? engine->GetWorld().FindActive(BORN_POS_ROOT) : nullptr;
    if (root == nullptr) {
        fw::Log::Error(std::string("当前场景中找不到") + BORN_POS_ROOT + "的对象!");
        return;
    }
    const SaveBaseConfigInfo* config = BattleManager::Instance().GetSceneCommonConfig();
    m_AllDropPointList.clear();
    if (config == nullptr) return;
    // The points are kept in the order of the config's names and, within a group, of its children.
    // That order decides which of two equally near points FindDropPoint returns.
    for (const std::string& name : config->airDropPointNameList) {
        engine::Transform* group = CustomExtension::FindChildByName(&root->GetTransform(), name);
        if (group == nullptr) {
            fw::Log::Error(std::string("当前场景") + BORN_POS_ROOT + "中找不到空头点:" + name + "!");
            // One missing group costs only its own points; the groups after it are still read.
            continue;
        }
        // Only the direct children of a group count as points, not the group itself or anything
        // deeper.
        for (engine::Transform* point : group->Children())
            m_AllDropPointList.push_back(point->Position());
    }
}

void BattleAirDropManager::SubscribeEvents() {
    SubscribeGameEvent(BattleAirDropCreateResponseEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleAirDropManager::OnAirDropCreate));
    SubscribeGameEvent(BattleAirDropRemoveResponseEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleAirDropManager::OnAirDropRemove));
    SubscribeGameEvent(fw::EntityShownEvent::EventId(),
                       fw::EventHandler::Of(this, &BattleAirDropManager::OnAirDropBoxShowSuccess));
}

// Each handler is built again from the same object and method as in SubscribeEvents. The two lists
// must stay in step: an event added there needs its line here, or it would go on calling this
// manager after Clear.
void BattleAirDropManager::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleAirDropCreateResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleAirDropManager::OnAirDropCreate));
    UnsubscribeGameEvent(BattleAirDropRemoveResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleAirDropManager::OnAirDropRemove));
    UnsubscribeGameEvent(fw::EntityShownEvent::EventId(),
                         fw::EventHandler::Of(this, &BattleAirDropManager::OnAirDropBoxShowSuccess));
}

// ---------------------------------------------------------------- the schedule

void BattleAirDropManager::StartCreateAirDrop(int airDropStrategyId) {
    // The id is noted before the host is checked, so StartedStrategies also holds strategies whose
    // schedule never began because the host was absent or inactive.
    StartedStrategies.push_back(airDropStrategyId);
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager != nullptr ? manager->BattleAirCoroutineMgr() : nullptr;
    if (host != nullptr && host->IsActiveAndEnabled())
        host->StartRoutine(StartCreateWaveAirDrop(airDropStrategyId));
}

engine::Routine BattleAirDropManager::StartCreateWaveAirDrop(int airDropStrategyId) {
    const DRAirDropStrategy& row = DataTableUtility::GetDRAirDropStrategy(airDropStrategyId);
    // A wrong distance list is only reported and the schedule goes on. FindDropPoint turns down
    // such a list, so these drops come down at the squad's position.
    if (row.DropDistance().size() != 2)
        fw::Log::Error(fw::Text::Format("空投策略表 -> {0} 空投距离列表长度必须为2！", airDropStrategyId));
    // The loop below reads both lists with one index, so unequal lengths end the schedule before
    // its first drop.
    if (row.AirDropRefreshLib().size() != row.IntervalTime().size()) {
        fw::Log::Error(
            fw::Text::Format("空投策略表.xlsx中 id={0}的空投库和间隔时间长度不相等！", airDropStrategyId));
        co_return;
    }
    // Copies: the routine outlives no table, but keeps its own lists while it waits.
    const auto libs = row.AirDropRefreshLib();
    const auto waits = row.IntervalTime();
    const std::vector<int> distance = row.DropDistance();
    const int boxType = row.BoxType();
    for (size_t i = 0; i < libs.size(); ++i) {
        // Each wait is counted from the drop before it, not from the start: waits of 5, 10 and 10
        // give drops at about 5, 15 and 25 seconds.
        co_await engine::WaitSeconds{waits[i]};
        CreateAirDrop(libs[i], distance, boxType);
    }
}

void BattleAirDropManager::CreateAirDrop(const std::vector<std::vector<int>>& airDropLib,
                                         const std::vector<int>& dropDistanceList, int boxType) {
    // The squad is looked up anew for each drop, so the point is chosen around where it stands
    // after the wait. Without a squad this one drop is skipped and the schedule carries on with
    // the next.
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    if (squad == nullptr) return;
    const engine::Vector3 point = FindDropPoint(squad->CachedTransform().Position(), dropDistanceList);
    // Marked as used while the parachute is still to fall; a drop made in the meantime would
    // otherwise be able to pick the same point.
    m_UsedDropPointList.push_back(point);
    // Landing is on the ground plane and the fall starts ten units above it. A point (3, 1.5, 8)
    // gives the target (3, 0, 8) and the start (3, 10, 8).
    const engine::Vector3 target(point.x, 0.f, point.z);
    auto data = std::make_shared<AirDropParachuteData>(airDropLib, boxType);
    data->Name = "AirDropParachute";
    data->Position = engine::Vector3(target.x, 10.f, target.z);
    data->TargetPosition = target;
    // The point goes along unflattened because the remove handler finds it in the used list by
    // equality. The target, with its height set to zero, would not match a raised point.
    data->DropPoint = point;
    EntityExtension::Show<AirDropParachute>(EntityShow::ShowAirDropParachute, data);
}

// Narrows the points in two steps: first those not in use, then those in the ring around rolePos.
// It only reads the used list; CreateAirDrop does the marking, so a call from elsewhere reserves
// nothing.
engine::Vector3 BattleAirDropManager::FindDropPoint(const engine::Vector3& rolePos,
                                                    const std::vector<int>& dropDistanceList) {
    if (m_AllDropPointList.empty() || dropDistanceList.size() != 2) return rolePos;
    std::vector<engine::Vector3> free;
    for (const engine::Vector3& point : m_AllDropPointList) {
        const bool used = std::find(m_UsedDropPointList.begin(), m_UsedDropPointList.end(), point) !=
                          m_UsedDropPointList.end();
        if (used)
            fw::Log::Debug("该点已经使用！");
        else
            free.push_back(point);
    }
    if (free.empty()) return rolePos;
    const float nearDis = static_cast<float>(dropDistanceList[0]);
    const float farDis = static_cast<float>(dropDistanceList[1]);
    std::vector<engine::Vector3> ring;
    for (const engine::Vector3& point : free) {
        const float d = (point - rolePos).Magnitude();
        // The near bound is excluded and the far bound included: with [5, 12] a point at exactly 5
        // is out and one at exactly 12 is in. The distance is measured in all three axes, so a
        // point's height counts too.
        if (d > nearDis && d <= farDis) ring.push_back(point);
    }
    // The drawn number is used directly as an index, so the draw must stay below the ring's size.
    if (!ring.empty())
        return ring[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(ring.size())))];
    // No free point lies in the ring, so the nearest one is taken whether it is too close or too
    // far. Squared lengths give the same order as lengths without the root.
    const engine::Vector3* nearest = &free.front();
    for (const engine::Vector3& point : free)
        if ((point - rolePos).SqrMagnitude() < (*nearest - rolePos).SqrMagnitude()) nearest = &point;
    return *nearest;
}

// ---------------------------------------------------------------- records

void BattleAirDropManager::OnAirDropCreate(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& created = static_cast<const BattleAirDropCreateResponseEventArgs&>(e);
    // Writing by key means a second create event for the same uid replaces the record and adds no
    // other.
    m_AirDropInfoDict[created.Uid] = BattleUIAirDropInfo{created.Uid, created.Position};
    m_DropPointByUid[created.Uid] = created.DropPoint;
}

// Frees the landing point only for a drop whose create event was recorded; a remove event for an
// unknown uid leaves the used list alone.
void BattleAirDropManager::OnAirDropRemove(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const int uid = static_cast<const BattleAirDropRemoveResponseEventArgs&>(e).Uid;
    if (m_AirDropInfoDict.Contains(uid)) {
        // The point the drop was given is freed, wherever its box came to stand.
        auto given = m_DropPointByUid.find(uid);
        if (given != m_DropPointByUid.end()) {
            auto used = std::find(m_UsedDropPointList.begin(), m_UsedDropPointList.end(), given->second);
            // Takes out a single entry. Two drops that both fell back to the same squad position
            // hold one entry each, and closing one leaves the other's in place.
            if (used != m_UsedDropPointList.end()) m_UsedDropPointList.erase(used);
            m_DropPointByUid.erase(given);
        }
        m_AirDropInfoDict.Erase(uid);
    }
    // Stands outside the check because this table is filled by the entity-shown event and not by
    // the create event, so it can hold a uid the other table lacks.
    m_AirDropPropEntityPosAndTypeDict.Erase(uid);
}

// Sorts each shown entity into the box list, the prop list or neither, since the event isn't
// limited to air drops.
void BattleAirDropManager::OnAirDropBoxShowSuccess(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& shown = static_cast<const fw::EntityShownEvent&>(e);
    // Needed before typeid, which throws std::bad_typeid when it is given a dereferenced null
    // pointer.
    if (shown.Logic == nullptr) return;
    // Matches the exact class, so a class derived from the box would not count as one. The casts
    // below do accept derived props.
    if (typeid(*shown.Logic) == typeid(AirDropTriggerBox)) {
        m_AirDropBoxEntityIdList.push_back(shown.Logic->EntityId());
        return;
    }
    if (auto* prop = dynamic_cast<AirDropPropBase*>(shown.Logic)) {
        m_AirDropPropEntityIdList.push_back(prop->EntityId());
        // Only common props get a position entry; other kinds are listed by entity id alone. The
        // key must be the uid that the remove event carries, or the entry would not be erased with
        // its drop.
        if (dynamic_cast<AirDropProp_Common*>(prop) != nullptr)
            m_AirDropPropEntityPosAndTypeDict[prop->GetAirDropId()] = prop->GetAirDropData();
    }
}

// Builds a separate copy, so a caller may keep or walk it while drop events change the records.
// Later changes don't reach that copy.
engine::OrderedMap<int, engine::Vector3> BattleAirDropManager::GetCurrentAirDropPositionDict() const {
    engine::OrderedMap<int, engine::Vector3> out;
    for (const auto& [uid, info] : m_AirDropInfoDict)
        out[uid] = info.Position;
    return out;
}

engine::OrderedMap<int, AirDropTypeAndVector> BattleAirDropManager::GetCurrentAirDropPosAndTypeDic() const {
    engine::OrderedMap<int, AirDropTypeAndVector> out;
    for (const auto& [uid, entry] : m_AirDropPropEntityPosAndTypeDict)
        out[uid] = entry;
    return out;
}

void BattleAirDropManager::ClearAllShowEntity() {
    // Without the entity component nothing is hidden, but the lists and records below are still
    // emptied.
    if (fw::EntityComponent* entities = GameEntry::Entity()) {
        // Ids are added when an entity is shown and not taken out when it goes, so the lists can
        // name entities that no longer exist; HasEntity filters those out.
        for (const std::vector<int>* ids : {&m_AirDropBoxEntityIdList, &m_AirDropPropEntityIdList})
            for (int id : *ids)
                if (entities->HasEntity(id)) entities->HideEntity(id);
    }
    m_AirDropBoxEntityIdList.clear();
    m_AirDropPropEntityIdList.clear();
    m_AirDropInfoDict.Clear();
    m_AirDropPropEntityPosAndTypeDict.Clear();
}

// ---------------------------------------------------------------- effects

void BattleAirDropManager::AirDropGetCommon(int airDropItemType, int roleId) {
    // A role id of zero or below stops the effect as well as the announcement.
    if (roleId <= 0) return;
    // The number is cast unchecked; a value ValidAirDropItem has no case for brings no effect, but
    // it is still announced.
    const auto type = static_cast<AirDropItemTypeEnum>(airDropItemType);
    ValidAirDropItem(type);
    FireGameEvent(this, BattleAirDropGetResponseEvent::Create(type, roleId, 0));
}

// The strength request goes out before the announcement. The role id isn't checked here as it is
// in AirDropGetCommon, and the compose level travels only with the announcement.
void BattleAirDropManager::AirDropGetGrowth(int roleId, int composeLev) {
    FireGameEvent(this, BattleRoleStrengthRequestEventArgs::Create(roleId));
    FireGameEvent(
        this, BattleAirDropGetResponseEvent::Create(AirDropItemTypeEnum::ATTR_GROWTH, roleId, composeLev));
}

void BattleAirDropManager::AirDropGetRevive(const engine::Vector3& position) {
    (void)position;
    fw::Log::Debug("复活");
}

// Applies the effect without a role id and without an announcement, unlike AirDropGetCommon.
void BattleAirDropManager::TestAirDropItem(AirDropItemTypeEnum airDropItemType) {
    UsedItems.push_back(airDropItemType);
    ValidAirDropItem(airDropItemType);
}

void BattleAirDropManager::CreatMainTest() {
    ++MainCopyRequests;
}

// Frost and the super bomb are shown as entities and need no squad; the time stop and the team
// strength act through the squad and do nothing when there is none.
void BattleAirDropManager::ValidAirDropItem(AirDropItemTypeEnum type) {
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    switch (type) {
    case AirDropItemTypeEnum::FROZON:
        EntityExtension::Show<SupperFrozenEntity>(EntityShow::ShowSupperFrozenEntity,
                                                  std::make_shared<SupperFrozenData>());
        break;
    // The length of the stop comes from the buff's table row, so it is changed in the data and not
    // here.
    case AirDropItemTypeEnum::STOP_TIME:
        if (squad != nullptr)
            BattleSkillStopTimeManager::Instance().StopEnemyTime(
                squad, DataTableUtility::GetDRBuff(StopTimeBuffId).BuffSec(), StopTimeBuffId);
        break;
    case AirDropItemTypeEnum::SUPER_BOMB:
        EntityExtension::Show<SupperBoomEntity>(EntityShow::ShowSupperBombEntity,
                                                std::make_shared<SupperBoomData>());
        break;
    case AirDropItemTypeEnum::TEAM_STRENGTH:
        if (squad != nullptr)
            if (BattleBuffManager* buffs = squad->GetBattleBuffManager())
                buffs->AddBuff(squad, TeamStrengthBuffId, 0.f);
        break;
    default:
        break;
    }
}

} // namespace game
