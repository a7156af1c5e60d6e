/*
 * Switches scene objects, scripts, rigid bodies and animations from a resting state to a triggered
 * one. Load reads the authored fields, OnStart resolves paths into refs and in most cases sets the
 * resting state, and the enter handler applies the other state, in some executers after a delay.
 * Where isTriggerActive exists it names the triggered state, so the start, and the exit where
 * there is one, apply its opposite. Optional objects go through helpers that skip null refs, while
 * executers that need their targets report missing ones at start and test IsBroken before acting.
 */
#include "game/scene_art/triggers/ObjectExecuters.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "game/scene_art/triggers/ScenePaths.h"

namespace game {
namespace {

using RefList = std::vector<engine::Ref<engine::GameObject>>;

// Keeps one slot per path, with a null ref for a path that finds nothing. The result is therefore
// as long as the input, and callers can detect a missing entry by looking for a null.
RefList FindAll(const engine::GameObject& self, const std::vector<std::string>& paths) {
    RefList out;
    for (const std::string& path : paths)
        out.emplace_back(scene_paths::Find(self, path));
    return out;
}

// A null ref is skipped, so callers can pass optional objects without testing them first.
void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

void SetShown(const RefList& list, bool shown) {
    for (const engine::Ref<engine::GameObject>& ref : list)
        SetShown(ref, shown);
}

// Gives null both when the path finds nothing and when the object has no Animator; PlayClip
// accepts either case and does nothing.
engine::Animator* AnimatorAt(const engine::GameObject& self, const std::string& path) {
    engine::GameObject* go = scene_paths::Find(self, path);
    return go != nullptr ? go->GetComponent<engine::Animator>() : nullptr;
}

void PlayClip(const engine::Ref<engine::Animator>& anim, const std::string& clip) {
    if (engine::Animator* a = anim.Get(); a != nullptr && !clip.empty()) a->Play(clip);
}

// A plain string is a path with no type: "Gate/Lock" gives that path and an empty type. An object
// may give both, null leaves both empty, and anything else, such as a number, throws with the
// member's name so the bad content can be located.
ScriptRef ReadScriptRef(const nlohmann::json& value, std::string_view member) {
    ScriptRef ref;
    if (value.is_string()) {
        ref.path = value.get<std::string>();
    } else if (value.is_object()) {
        engine::content::ReadIf(value, "path", ref.path, engine::content::ReadString);
        engine::content::ReadIf(value, "type", ref.type, engine::content::ReadString);
    } else if (!value.is_null()) {
        throw std::runtime_error("'" + std::string(member) + "' must be a path or {\"path\", \"type\"}");
    }
    return ref;
}

// The script `ref` names; without a type, the object's first game script that is not a scene executer.
engine::Behaviour* FindScript(const engine::GameObject& self, const ScriptRef& ref) {
    engine::GameObject* go = scene_paths::Find(self, ref.path);
    if (go == nullptr) return nullptr;
    // The first match in component order wins. A given type must match exactly and may even name
    // an executer. Without a type, executers are passed over, since one may sit on the same object
    // as the script it is meant to switch and would otherwise be picked itself.
    for (engine::Behaviour* behaviour : go->GetComponents<engine::Behaviour>()) {
        const std::string& type = behaviour->ContentType();
        if (!ref.type.empty()
                ? type == ref.type
                : type.starts_with("GameMain.") && dynamic_cast<SceneObjectExecuter*>(behaviour) == nullptr)
            return behaviour;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- doors

DoorInfo DoorInfo::Read(const nlohmann::json& entry) {
    // Only paths and the clip name are read; the refs stay empty until OpenDoorExecuter::OnStart
    // fills them.
    DoorInfo door;
    scene_paths::ReadPath(entry, "anim", door.animPath);
    engine::content::ReadIf(entry, "animClip", door.animClip, engine::content::ReadString);
    scene_paths::ReadPath(entry, "DoorWayObj", door.DoorWayObjPath);
    scene_paths::ReadPathList(entry, "effectList", door.effectListPaths);
    return door;
}

void OpenDoorExecuter::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "isOnce", isOnce, engine::content::ReadBool);
    engine::content::ReadIf(fields, "delayTime", delayTime, engine::content::ReadFloat);
    scene_paths::ReadList(fields, "doorInfos", doorInfos, &DoorInfo::Read);
}

void OpenDoorExecuter::OnStart() {
    for (DoorInfo& door : doorInfos) {
        door.anim = AnimatorAt(GetGameObject(), door.animPath);
        door.DoorWayObj = Find(door.DoorWayObjPath);
        door.effectList = FindAll(GetGameObject(), door.effectListPaths);
        // Only the passage is hidden at start. The effect objects keep the state the scene gives
        // them until the door opens.
        SetShown(door.DoorWayObj, false);
    }
}

void OpenDoorExecuter::OnTriggerEnterExecute() {
    // Logged before the enabled test, so enters that are then ignored appear in the log too.
    fw::Log::Info("触发了" + GetGameObject().Name());
    if (!isEnabled) return;
    // Closed before the wait starts, so a second enter during the delay cannot begin another
    // opening. Without isOnce, each enter starts its own routine.
    if (isOnce) isEnabled = false;
    CountRun();
    StartRoutine(Open(delayTime));
}

// One delay serves all the doors: there is no further wait inside the loop, so they open together.
// A door without an animator or clip still shows its passage and effects.
engine::Routine OpenDoorExecuter::Open(float seconds) {
    co_await engine::WaitSeconds{seconds};
    for (const DoorInfo& door : doorInfos) {
        SetShown(door.DoorWayObj, true);
        PlayClip(door.anim, door.animClip);
        if (!door.effectList.empty()) SetShown(door.effectList, true);
    }
}

// ---------------------------------------------------------------- bridges

void OpenBridgeExecuter::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "isOnce", isOnce, engine::content::ReadBool);
    scene_paths::ReadPathList(fields, "BridgeObjArray", BridgeObjArrayPaths);
}

// The bridge parts stay hidden until the first enter. There is no exit handler, so once shown they
// are not hidden again from here.
void OpenBridgeExecuter::OnStart() {
    BridgeObjArray = FindAll(GetGameObject(), BridgeObjArrayPaths);
    SetShown(BridgeObjArray, false);
}

void OpenBridgeExecuter::OnTriggerEnterExecute() {
    if (!isEnabled) return;
    CountRun();
    SetShown(BridgeObjArray, true);
    if (isOnce) isEnabled = false;
}

// ---------------------------------------------------------------- shows

void ChangeShowExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "anim", animPath);
    engine::content::ReadIf(fields, "animClip", animClip, engine::content::ReadString);
    scene_paths::ReadPathList(fields, "effectList", effectListPaths);
    engine::content::ReadIf(fields, "isOnce", isOnce, engine::content::ReadBool);
}

// Unlike the bridge parts, the effects are not hidden here, so they must be off in the scene for
// the enter to make a visible change.
void ChangeShowExecuter::OnStart() {
    anim = AnimatorAt(GetGameObject(), animPath);
    effectList = FindAll(GetGameObject(), effectListPaths);
}

void ChangeShowExecuter::OnTriggerEnterExecute() {
    if (!isEnabled) return;
    CountRun();
    // The clip and the effects are independent: either may be absent, and the run is counted all
    // the same.
    PlayClip(anim, animClip);
    if (!effectList.empty()) SetShown(effectList, true);
    if (isOnce) isEnabled = false;
}

void ChangeObjectShowExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPathList(fields, "StaticMeshRenderers", StaticMeshRenderersPaths);
    scene_paths::ReadPathList(fields, "NotStaticMeshRenderers", NotStaticMeshRenderersPaths);
}

// Shows the static set and hides the other, so that just one of the two is visible; the enter
// swaps them. There is no once flag, and a repeated enter counts again but sets the same state.
void ChangeObjectShowExecuter::OnStart() {
    StaticMeshRenderers = FindAll(GetGameObject(), StaticMeshRenderersPaths);
    NotStaticMeshRenderers = FindAll(GetGameObject(), NotStaticMeshRenderersPaths);
    SetShown(StaticMeshRenderers, true);
    SetShown(NotStaticMeshRenderers, false);
}

void ChangeObjectShowExecuter::OnTriggerEnterExecute() {
    CountRun();
    SetShown(StaticMeshRenderers, false);
    SetShown(NotStaticMeshRenderers, true);
}

// ---------------------------------------------------------------- objects switched on and off

void GameObjectActiveExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "target", targetPath);
    engine::content::ReadIf(fields, "isTriggerActive", isTriggerActive, engine::content::ReadBool);
    engine::content::ReadIf(fields, "delayTime", delayTime, engine::content::ReadFloat);
}

void GameObjectActiveExecuter::OnStart() {
    // An object set directly is kept when no path is authored; otherwise the path decides.
    if (!targetPath.empty() || !target) target = Require("target", targetPath);
    // With isTriggerActive true the target starts hidden and the enter shows it; with false it
    // starts shown and the enter hides it.
    SetShown(target, !isTriggerActive);
}

void GameObjectActiveExecuter::OnTriggerEnterExecute() {
    if (IsBroken()) return;
    CountRun();
    StartRoutine(Switch(delayTime));
}

engine::Routine GameObjectActiveExecuter::Switch(float seconds) {
    co_await engine::WaitSeconds{seconds};
    SetShown(target, isTriggerActive);
}

void GameObjectActiveExecuter::OnTriggerExitExecute() {
    if (IsBroken()) return;
    // The pending switch must be stopped before the resting state is restored. With
    // isTriggerActive true, a delayTime of 2 and an exit after 1 second, the target would
    // otherwise be hidden at the exit and then shown a second later.
    StopAllRoutines();
    SetShown(target, !isTriggerActive);
}

void GameObjectGroupActiveExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPathList(fields, "targets", targetsPaths);
    engine::content::ReadIf(fields, "isTriggerActive", isTriggerActive, engine::content::ReadBool);
}

void GameObjectGroupActiveExecuter::OnStart() {
    if (!targetsPaths.empty() || targets.empty()) {
        targets = FindAll(GetGameObject(), targetsPaths);
        // An empty list and a list with a single null both count as missing, so a group is
        // switched as a whole or not at all.
        if (targets.empty()) MarkMissing("targets");
        for (const engine::Ref<engine::GameObject>& t : targets)
            if (!t) {
                MarkMissing("targets");
                break;
            }
    }
    if (!IsBroken()) SetAll(!isTriggerActive);
}

void GameObjectGroupActiveExecuter::SetAll(bool active) {
    SetShown(targets, active);
}

void GameObjectGroupActiveExecuter::OnTriggerEnterExecute() {
    if (IsBroken()) return;
    CountRun();
    SetAll(isTriggerActive);
}

// The enter switches at once, without a routine, so there is nothing to cancel here. Exits are not
// counted as runs.
void GameObjectGroupActiveExecuter::OnTriggerExitExecute() {
    if (!IsBroken()) SetAll(!isTriggerActive);
}

// ---------------------------------------------------------------- scripts switched on and off

void MonoActiveExecuter::Load(const nlohmann::json& fields) {
    // An absent member leaves targetRef as it was, while an explicit null replaces it with an
    // empty one.
    if (const nlohmann::json* value = engine::content::FindMember(fields, "target"))
        targetRef = ReadScriptRef(*value, "target");
    engine::content::ReadIf(fields, "isTriggerActive", isTriggerActive, engine::content::ReadBool);
}

void MonoActiveExecuter::OnStart() {
    if (!targetRef.path.empty() || !target) {
        target = FindScript(GetGameObject(), targetRef);
        if (!target) MarkMissing("target");
    }
    // Only the script is enabled or disabled; its object stays as it is, so other components on it
    // are not affected.
    if (engine::Behaviour* t = target.Get()) t->SetEnabled(!isTriggerActive);
}

void MonoActiveExecuter::OnTriggerEnterExecute() {
    if (IsBroken()) return;
    CountRun();
    if (engine::Behaviour* t = target.Get()) t->SetEnabled(isTriggerActive);
}

void MonoActiveExecuter::OnTriggerExitExecute() {
    if (IsBroken()) return;
    if (engine::Behaviour* t = target.Get()) t->SetEnabled(!isTriggerActive);
}

void MonoGroupActiveExecuter::Load(const nlohmann::json& fields) {
    if (const nlohmann::json* value = engine::content::FindMember(fields, "targets")) {
        if (!value->is_array()) throw std::runtime_error("'targets' must be a list");
        // Cleared only once the value is known to be a list, so that loading again replaces the
        // refs and does not add to them.
        targetsRefs.clear();
        for (const nlohmann::json& entry : *value)
            targetsRefs.push_back(ReadScriptRef(entry, "targets"));
    }
    engine::content::ReadIf(fields, "isTriggerActive", isTriggerActive, engine::content::ReadBool);
}

void MonoGroupActiveExecuter::OnStart() {
    if (!targetsRefs.empty() || targets.empty()) {
        targets.clear();
        // A script that is not found still takes a slot as a null ref, which the check below needs
        // in order to notice it.
        for (const ScriptRef& ref : targetsRefs)
            targets.emplace_back(FindScript(GetGameObject(), ref));
        if (targets.empty()) MarkMissing("targets");
        for (const engine::Ref<engine::Behaviour>& t : targets)
            if (!t) {
                MarkMissing("targets");
                break;
            }
    }
    if (!IsBroken()) SetAll(!isTriggerActive);
}

void MonoGroupActiveExecuter::SetAll(bool enabled) {
    // Each ref is tested again at every switch, so a script that no longer resolves is skipped and
    // the rest of the group still changes.
    for (const engine::Ref<engine::Behaviour>& ref : targets)
        if (engine::Behaviour* t = ref.Get()) t->SetEnabled(enabled);
}

void MonoGroupActiveExecuter::OnTriggerEnterExecute() {
    if (IsBroken()) return;
    CountRun();
    SetAll(isTriggerActive);
}

void MonoGroupActiveExecuter::OnTriggerExitExecute() {
    if (!IsBroken()) SetAll(!isTriggerActive);
}

// ---------------------------------------------------------------- rigid bodies

void RigidbodyActiveExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPathList(fields, "m_Rigibodys", m_RigibodysPaths);
    engine::content::ReadIf(fields, "isTriggerActive", isTriggerActive, engine::content::ReadBool);
}

void RigidbodyActiveExecuter::OnStart() {
    if (!m_RigibodysPaths.empty() || m_Rigibodys.empty()) {
        m_Rigibodys.clear();
        for (const std::string& path : m_RigibodysPaths) {
            engine::GameObject* go = Find(path);
            // The slot is null both when the object is not found and when it has no rigid body, so
            // either case is reported below.
            m_Rigibodys.emplace_back(go != nullptr ? go->GetComponent<engine::RigidBody>() : nullptr);
        }
        if (m_Rigibodys.empty()) MarkMissing("m_Rigibodys");
        for (const engine::Ref<engine::RigidBody>& body : m_Rigibodys)
            if (!body) {
                MarkMissing("m_Rigibodys");
                break;
            }
    }
    // Must come before the loop, which uses each body without a null test.
    if (IsBroken()) return;
    // The value is not negated here, unlike in the other executers, because a kinematic body is
    // one that physics does not move. With isTriggerActive true the bodies are held still from the
    // start, and the enter sets kinematic to false and lets them fall. No exit handler puts them
    // back.
    for (const engine::Ref<engine::RigidBody>& body : m_Rigibodys)
        body->SetKinematic(isTriggerActive);
}

void RigidbodyActiveExecuter::OnTriggerEnterExecute() {
    if (IsBroken()) return;
    CountRun();
    for (const engine::Ref<engine::RigidBody>& ref : m_Rigibodys)
        if (engine::RigidBody* body = ref.Get()) body->SetKinematic(!isTriggerActive);
}

// ---------------------------------------------------------------- explosions and glass

void GameObjectBoomExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "BoomEffectPerfab", BoomEffectPerfabPath);
    scene_paths::ReadPath(fields, "BoomPoint", BoomPointPath);
    engine::content::ReadIf(fields, "IsChange", IsChange, engine::content::ReadBool);
    scene_paths::ReadPath(fields, "OldObject", OldObjectPath);
    scene_paths::ReadPath(fields, "NewObject", NewObjectPath);
}

// Each of the four objects is optional: an empty path keeps a ref set directly, and nothing is
// reported as missing. The old and new objects are touched only when IsChange is set.
void GameObjectBoomExecuter::OnStart() {
    if (!BoomEffectPerfabPath.empty()) BoomEffectPerfab = Find(BoomEffectPerfabPath);
    if (!BoomPointPath.empty()) BoomPoint = Find(BoomPointPath);
    if (!OldObjectPath.empty()) OldObject = Find(OldObjectPath);
    if (!NewObjectPath.empty()) NewObject = Find(NewObjectPath);
    if (IsChange) {
        SetShown(OldObject, true);
        SetShown(NewObject, false);
    }
}

void GameObjectBoomExecuter::OnTriggerEnterExecute() {
    // The spawned effect doubles as the guard: while m_BoomInstance refers to it, further enters
    // return before being counted.
    if (m_BoomInstance) return;
    CountRun();
    engine::World* world = GetWorld();
    if (const engine::GameObject* effect = BoomEffectPerfab.Get(); effect != nullptr && world != nullptr) {
        engine::GameObject& boom = world->Instantiate(*effect);
        // The effect is copied from an object found in the scene, which may be kept switched off
        // there, so the copy is switched on explicitly.
        boom.SetActive(true);
        m_BoomInstance = &boom;
        // Without a point, the copy stays where Instantiate put it and its particles are not
        // started from here.
        if (const engine::GameObject* point = BoomPoint.Get()) {
            boom.GetTransform().SetPosition(point->GetTransform().Position());
            if (auto* particles = boom.GetComponent<engine::ParticleSystem>()) particles->Play();
        }
    }
    // Outside the effect block on purpose of order: the swap takes place even when there is no
    // effect or no world to spawn it in.
    if (IsChange) {
        SetShown(OldObject, false);
        SetShown(NewObject, true);
    }
}

void GlassBrokenDownExecuter::Load(const nlohmann::json& fields) {
    scene_paths::ReadPath(fields, "NormalGlass", NormalGlassPath);
    scene_paths::ReadPath(fields, "BrokenGlass", BrokenGlassPath);
}

// Neither pane is shown or hidden at start, so the scene itself must hold the intact look until
// the enter.
void GlassBrokenDownExecuter::OnStart() {
    if (!NormalGlassPath.empty()) NormalGlass = Find(NormalGlassPath);
    if (!BrokenGlassPath.empty()) BrokenGlass = Find(BrokenGlassPath);
}

void GlassBrokenDownExecuter::OnTriggerEnterExecute() {
    if (!isEnabled) return;
    // This executer has no isOnce choice: the glass breaks on the first enter, and nothing here
    // restores it.
    isEnabled = false;
    CountRun();
    SetShown(NormalGlass, false);
    SetShown(BrokenGlass, true);
}

} // namespace game
