/*
 * Turns physics callbacks into calls on the executers gathered at start. Each kind of trigger
 * filters the incoming collider by tag, the squad's also by component on enter, and passes
 * accepted ones to the base's enter, update or exit method, which walks m_Executers in order. The
 * derived OnStart methods call the base's first, since it fills that list and caches the collider
 * that the hit trigger later switches off.
 */
#include "game/scene_art/triggers/SceneObjectTrigger.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "framework/Log.h"
#include "game/scene_art/triggers/ITriggerTeamMember.h"
#include "game/scene_art/triggers/ScenePaths.h"
#include "game/scene_art/triggers/SceneTriggerTally.h"

namespace game {

// ---------------------------------------------------------------- the base

void SceneObjectTrigger::OnStart() {
    // Emptied first so that a repeated start cannot list an executer twice and run it twice per
    // enter.
    m_Executers.clear();
    // The list is taken once: an executer on an object that is inactive now stays out even if the
    // object is activated later.
    for (SceneObjectExecuter* executer : GetGameObject().FindAllInChildren<SceneObjectExecuter>(false))
        m_Executers.emplace_back(executer);
    m_Collider = GetGameObject().GetComponent<engine::Collider>();
    if (engine::Collider* collider = m_Collider.Get()) collider->SetIsTrigger(true);
}

void SceneObjectTrigger::OnTriggerEnterExecute() {
    SceneTriggerTally::CountEnter(GetGameObject().Name());
    for (const engine::Ref<SceneObjectExecuter>& executer : m_Executers)
        if (SceneObjectExecuter* e = executer.Get()) e->OnTriggerEnterExecute();
}

void SceneObjectTrigger::OnTriggerUpdateExecute() {
    for (const engine::Ref<SceneObjectExecuter>& executer : m_Executers)
        if (SceneObjectExecuter* e = executer.Get()) e->OnTriggerUpdateExecute();
}

void SceneObjectTrigger::OnTriggerExitExecute() {
    SceneTriggerTally::CountExit(GetGameObject().Name());
    for (const engine::Ref<SceneObjectExecuter>& executer : m_Executers)
        if (SceneObjectExecuter* e = executer.Get()) e->OnTriggerExitExecute();
}

// ---------------------------------------------------------------- range

void RangeTrigger::Load(const nlohmann::json& fields) {
    scene_paths::ReadEnum(fields, "triggerType", triggerType);
    engine::content::ReadIf(fields, "isOnceTrigger", isOnceTrigger, engine::content::ReadBool);
}

void RangeTrigger::OnStart() {
    SceneObjectTrigger::OnStart();
    // Kept as text because the tag is compared on each callback, stays included; changing
    // triggerType after start does not change the watched tag.
    triggerTypeStr = engine::EnumName(triggerType);
    if (triggerType == TriggerType::Monster) {
        engine::RigidBody* body = GetGameObject().GetComponent<engine::RigidBody>();
        // Added only when the object has no body; an existing one is reused and made kinematic as
        // well.
        if (body == nullptr) body = &GetGameObject().AddComponent<engine::RigidBody>();
        body->SetKinematic(true);
    }
}

void RangeTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().CompareTag(triggerTypeStr)) OnTriggerEnterExecute();
}

void RangeTrigger::OnTriggerStay(engine::Collider& other) {
    if (other.GetGameObject().CompareTag(triggerTypeStr)) OnTriggerUpdateExecute();
}

void RangeTrigger::OnTriggerExit(engine::Collider& other) {
    // isOnceTrigger holds back exits only. Enters still repeat, so firing once is up to each
    // executer's isEnabled.
    if (isOnceTrigger) return;
    if (other.GetGameObject().CompareTag(triggerTypeStr)) OnTriggerExitExecute();
}

// ---------------------------------------------------------------- the whole squad

void AllTeamTrigger::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "isOnceTrigger", isOnceTrigger, engine::content::ReadBool);
}

void AllTeamTrigger::OnStart() {
    SceneObjectTrigger::OnStart();
    m_RolePassList.clear();
}

void AllTeamTrigger::OnTriggerEnter(engine::Collider& other) {
    // An enter needs both the component and the tag, whereas stays and exits test the tag alone.
    const auto* hero = other.GetGameObject().GetComponent<ITriggerTeamMember>();
    if (hero == nullptr) return;
    if (!other.GetGameObject().CompareTag(TAG_NAME)) return;
    // A hero coming back adds no second entry to the set, yet the executers still run again.
    m_RolePassList.insert(hero->TriggerTeamTypeId());
    if (!m_RolePassList.empty()) OnTriggerEnterExecute();
}

void AllTeamTrigger::OnTriggerStay(engine::Collider& other) {
    if (other.GetGameObject().CompareTag(TAG_NAME)) OnTriggerUpdateExecute();
}

void AllTeamTrigger::OnTriggerExit(engine::Collider& other) {
    if (isOnceTrigger) return;
    if (other.GetGameObject().CompareTag(TAG_NAME)) OnTriggerExitExecute();
}

// ---------------------------------------------------------------- hits

void BeHitTrigger::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "beHitTimes", beHitTimes, engine::content::ReadInt);
}

void BeHitTrigger::OnStart() {
    SceneObjectTrigger::OnStart();
    // The error is only logged and the trigger keeps working; with 0, the first bullet already
    // fires it.
    if (beHitTimes < 1) fw::Log::Error("受击触发器" + GetGameObject().Name() + "=> 受击次数必须大于0！");
}

void BeHitTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(BULLET_TAG)) return;
    ++m_CurBeHitTimes;
    // With beHitTimes 1, the first bullet raises the count to 1 and stops here; the second makes
    // it 2 and fires.
    if (m_CurBeHitTimes <= beHitTimes) return;
    OnTriggerEnterExecute();
    // The count stays above the limit from now on, so with the collider left on, each further
    // bullet would fire again.
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
}

} // namespace game
