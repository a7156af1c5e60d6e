/*
 * Turns trigger enters into requests for enemies to be spawned or cleared, sent as game events,
 * and marks enemies that walk into a climbing area. For the requests, Load reads the authored
 * JSON, OnStart resolves slash paths to objects, and the enter handler builds the request from
 * what was found, so the steps must run in that order. The two spawning executers share the
 * helpers that resolve entries and reduce them to names and values. Each request is sent once at
 * most, because a flag is closed before the event is fired. The overturn marking stands apart: it
 * answers its own collider and has no load or start step.
 */
#include "game/scene_art/triggers/EnemyExecuters.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/data/sceneconfig/BattleEnemyClearByDirectionRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerStackCreateRequestEventArgs.h"
#include "game/scene_art/triggers/IOverturnTarget.h"
#include "game/scene_art/triggers/ScenePaths.h"

namespace game {

// ---------------------------------------------------------------- spawn entries

MonsterBornInfo MonsterBornInfo::Read(const nlohmann::json& entry) {
    // Only the paths are read here; the three object refs stay empty until FindObjects runs at
    // start.
    MonsterBornInfo info;
    scene_paths::ReadPath(entry, "bornGroupObj", info.bornGroupObjPath);
    scene_paths::ReadEnum(entry, "bornType", info.bornType);
    scene_paths::ReadPath(entry, "rallyPointObject", info.rallyPointObjectPath);
    scene_paths::ReadEnum(entry, "rallyType", info.rallyType);
    scene_paths::ReadEnum(entry, "clusterType", info.clusterType);
    engine::content::ReadIf(entry, "SeekDistance", info.SeekDistance, engine::content::ReadFloat);
    scene_paths::ReadPath(entry, "GnawCorpsePoint", info.GnawCorpsePointPath);
    return info;
}

namespace {

// Finds the entries' objects from the executer's object.
void FindObjects(const engine::GameObject& self, std::vector<MonsterBornInfo>& list) {
    for (MonsterBornInfo& info : list) {
        info.bornGroupObj = scene_paths::Find(self, info.bornGroupObjPath);
        info.rallyPointObject = scene_paths::Find(self, info.rallyPointObjectPath);
        info.GnawCorpsePoint = scene_paths::Find(self, info.GnawCorpsePointPath);
    }
}

// Fills the part both spawn requests share. Groups and rally points travel as object names, and a
// missing one leaves its name unset. The cluster fields are left out, so the stack executer adds
// them itself.
MonsterBornRelatedInfo RelatedInfo(const MonsterBornInfo& info) {
    MonsterBornRelatedInfo related;
    if (const engine::GameObject* group = info.bornGroupObj.Get()) related.bornGroupName = group->Name();
    related.bornType = info.bornType;
    related.rallyType = info.rallyType;
    if (const engine::GameObject* rally = info.rallyPointObject.Get()) related.rallyPointName = rally->Name();
    return related;
}

// The event pool takes requests; without it nothing is sent.
bool HasEventPool() {
    return GameEntry::Event() != nullptr;
}

} // namespace

// ---------------------------------------------------------------- AddMonsterExecuter

void AddMonsterExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadList(fields, "m_born_Info", m_born_Info, &MonsterBornInfo::Read);
    engine::content::ReadIf(fields, "m_DelayTime", m_DelayTime, engine::content::ReadFloat);
}

void AddMonsterExecuter::OnStart() {
    FindObjects(GetGameObject(), m_born_Info);
    // For example, 12 becomes 0 and arms at once, while 9.5 goes through the routine. A negative
    // delay also arms at once.
    if (m_DelayTime >= MaxDelayTime) m_DelayTime = 0.f;
    if (m_DelayTime <= 0.f)
        m_IsArmed = true;
    else
        StartRoutine(Arm(m_DelayTime));
}

// An enter during the wait is dropped, not remembered, so it takes another enter after arming to
// spawn.
engine::Routine AddMonsterExecuter::Arm(float seconds) {
    co_await engine::WaitSeconds{seconds};
    m_IsArmed = true;
}

void AddMonsterExecuter::OnTriggerEnterExecute() {
    // These tests come before the latch below, so an enter that arrives too early does not use up
    // the single run.
    if (IsBroken() || !m_IsArmed || m_IsLoad || m_born_Info.empty()) return;
    m_IsLoad = true;
    isEnabled = false;
    CountRun();
    // The list is appended to without being cleared, which relies on m_IsLoad letting this point
    // be reached once.
    for (const MonsterBornInfo& info : m_born_Info)
        m_bornRelatedInfo->push_back(RelatedInfo(info));
    if (HasEventPool())
        FireGameEvent(this, BattleEnemyTriggerCreateRequestEventArgs::Create(GetGameObject().Name(),
                                                                             m_bornRelatedInfo));
}

// ---------------------------------------------------------------- AddMonsterStackExecuter

void AddMonsterStackExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadList(fields, "m_BornInfoList", m_BornInfoList, &MonsterBornInfo::Read);
}

void AddMonsterStackExecuter::OnStart() {
    m_IsExecuted = false;
    FindObjects(GetGameObject(), m_BornInfoList);
    // The enter step reads every group's position without a null test, so one missing group is
    // enough to report here. Rally and gnaw points are optional and are not checked.
    for (const MonsterBornInfo& info : m_BornInfoList)
        if (!info.bornGroupObj) {
            MarkMissing("m_BornInfoList.bornGroupObj");
            break;
        }
}

void AddMonsterStackExecuter::OnTriggerEnterExecute() {
    if (IsBroken() || m_IsExecuted) return;
    m_IsExecuted = true;
    isEnabled = false;
    CountRun();
    m_RelatedBornInfoList->clear();
    for (const MonsterBornInfo& info : m_BornInfoList) {
        MonsterBornRelatedInfo related = RelatedInfo(info);
        related.clusterType = info.clusterType;
        // Positions are taken at the enter, not at start, so a group that has moved is reported
        // where it stands now.
        related.clusterPoint = info.bornGroupObj->GetTransform().Position();
        related.SeekDistance = info.SeekDistance;
        if (const engine::GameObject* gnaw = info.GnawCorpsePoint.Get())
            related.GnawCorpsePoint = gnaw->GetTransform().Position();
        m_RelatedBornInfoList->push_back(std::move(related));
    }
    if (HasEventPool())
        FireGameEvent(this, BattleEnemyTriggerStackCreateRequestEventArgs::Create(GetGameObject().Name(),
                                                                                  m_RelatedBornInfoList));
}

// ---------------------------------------------------------------- ClearEnemyExecuter

void ClearEnemyExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "clear_point", clear_pointPath);
    engine::content::ReadIf(fields, "clear_direction", clear_direction, engine::content::ReadInt);
}

void ClearEnemyExecuter::OnStart() {
    // An authored path wins over an object set directly; a directly set object is kept only when
    // the path is empty.
    if (!clear_pointPath.empty() || !clear_point) clear_point = Require("clear_point", clear_pointPath);
}

void ClearEnemyExecuter::OnTriggerEnterExecute() {
    if (IsBroken() || !isEnabled) return;
    isEnabled = false;
    CountRun();
    // The run is already used up here, so if the point no longer resolves, nothing is sent and
    // later enters do nothing either.
    const engine::GameObject* point = clear_point.Get();
    if (point == nullptr) return;
    FireGameEvent(this, BattleEnemyClearByDirectionRequestEventArgs::Create(point->GetTransform().Position(),
                                                                            clear_direction, ClearType));
}

// ---------------------------------------------------------------- OverTurnExecuter

void OverTurnExecuter::OnTriggerEnter(engine::Collider& other) {
    // Colliders whose object has no IOverturnTarget are ignored and not counted. The mark is only
    // ever set here; leaving the area does not take it back.
    auto* enemy = other.GetGameObject().GetComponent<IOverturnTarget>();
    if (enemy == nullptr) return;
    enemy->SetOverturn(true);
    CountRun();
}

} // namespace game
