#pragma once
// The executers that open, show, hide and switch scene objects. "Once" means the executer clears
// isEnabled when it fires; lists skip the entries that are not there unless a field is required.
// - OpenDoorExecuter ("isOnce", "delayTime", "doorInfos"): hides the passages at start; logs every
//   enter; when enabled, after delayTime shows each passage, plays its clip and shows its effects.
// - OpenBridgeExecuter ("isOnce", "BridgeObjArray"): hidden at start, shown on enter.
// - ChangeShowExecuter ("anim", "animClip", "effectList", "isOnce"): plays the clip, shows the effects.
// - ChangeObjectShowExecuter ("StaticMeshRenderers", "NotStaticMeshRenderers"): the first list shown
//   and the second hidden at start, the other way round on every enter.
// - GameObjectActiveExecuter ("target", "isTriggerActive", "delayTime"): the target takes
//   isTriggerActive delayTime after an enter and the opposite at start and on exit; an exit cancels a
//   pending switch.
// - GameObjectGroupActiveExecuter ("targets", "isTriggerActive"), MonoActiveExecuter ("target") and
//   MonoGroupActiveExecuter ("targets"): the same at once, for objects or for script components (a
//   component is {"path": object path, "type": its registered name}, or the object path alone for
//   the object's first game script).
// - RigidbodyActiveExecuter ("m_Rigibodys", "isTriggerActive"): kinematic = isTriggerActive at start,
//   the opposite on enter.
// - GameObjectBoomExecuter ("BoomEffectPerfab" (a template object), "BoomPoint", "IsChange",
//   "OldObject", "NewObject"): while no explosion of its own exists, makes one at the point and plays
//   it, then swaps the old object for the new one.
// - GlassBrokenDownExecuter ("NormalGlass", "BrokenGlass"): once, swaps the glass for the broken one.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "game/scene_art/triggers/DoorInfo.h"
#include "game/scene_art/triggers/SceneObjectExecuter.h"

namespace game {

class OpenDoorExecuter : public SceneObjectExecuter {
public:
    OpenDoorExecuter() = default;
    OpenDoorExecuter(const OpenDoorExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    bool isOnce = false;
    float delayTime = 0.f;
    std::vector<DoorInfo> doorInfos;

protected:
    void OnStart() override;

private:
    engine::Routine Open(float seconds);
};

class OpenBridgeExecuter : public SceneObjectExecuter {
public:
    OpenBridgeExecuter() = default;
    OpenBridgeExecuter(const OpenBridgeExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    bool isOnce = false;
    std::vector<std::string> BridgeObjArrayPaths;
    std::vector<engine::Ref<engine::GameObject>> BridgeObjArray;

protected:
    void OnStart() override;
};

class ChangeShowExecuter : public SceneObjectExecuter {
public:
    ChangeShowExecuter() = default;
    ChangeShowExecuter(const ChangeShowExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    std::string animPath;
    std::string animClip;
    std::vector<std::string> effectListPaths;
    bool isOnce = false;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::GameObject>> effectList;

protected:
    void OnStart() override;
};

class ChangeObjectShowExecuter : public SceneObjectExecuter {
public:
    ChangeObjectShowExecuter() = default;
    ChangeObjectShowExecuter(const ChangeObjectShowExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    std::vector<std::string> StaticMeshRenderersPaths;
    std::vector<std::string> NotStaticMeshRenderersPaths;
    std::vector<engine::Ref<engine::GameObject>> StaticMeshRenderers;
    std::vector<engine::Ref<engine::GameObject>> NotStaticMeshRenderers;

protected:
    void OnStart() override;
};

class GameObjectActiveExecuter : public SceneObjectExecuter {
public:
    GameObjectActiveExecuter() = default;
    GameObjectActiveExecuter(const GameObjectActiveExecuter& other)
        : SceneObjectExecuter(other), targetPath(other.targetPath), target(other.target),
          isTriggerActive(other.isTriggerActive), delayTime(other.delayTime) {}

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;
    void OnTriggerExitExecute() override;

    std::string targetPath;
    engine::Ref<engine::GameObject> target;
    bool isTriggerActive = false;
    float delayTime = 0.f;

protected:
    void OnStart() override;

private:
    engine::Routine Switch(float seconds);
};

class GameObjectGroupActiveExecuter : public SceneObjectExecuter {
public:
    GameObjectGroupActiveExecuter() = default;
    GameObjectGroupActiveExecuter(const GameObjectGroupActiveExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;
    void OnTriggerExitExecute() override;

    std::vector<std::string> targetsPaths;
    std::vector<engine::Ref<engine::GameObject>> targets;
    bool isTriggerActive = false;

protected:
    void OnStart() override;

private:
    void SetAll(bool active);
};

// A script component named in a scene: an object path and the component's registered name (empty:
// the object's first game script, "GameMain.X", other than an executer).
struct ScriptRef {
    std::string path;
    std::string type;
};

class MonoActiveExecuter : public SceneObjectExecuter {
public:
    MonoActiveExecuter() = default;
    MonoActiveExecuter(const MonoActiveExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;
    void OnTriggerExitExecute() override;

    ScriptRef targetRef;
    engine::Ref<engine::Behaviour> target;
    bool isTriggerActive = false;

protected:
    void OnStart() override;
};

class MonoGroupActiveExecuter : public SceneObjectExecuter {
public:
    MonoGroupActiveExecuter() = default;
    MonoGroupActiveExecuter(const MonoGroupActiveExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;
    void OnTriggerExitExecute() override;

    std::vector<ScriptRef> targetsRefs;
    std::vector<engine::Ref<engine::Behaviour>> targets;
    bool isTriggerActive = false;

protected:
    void OnStart() override;

private:
    void SetAll(bool enabled);
};

class RigidbodyActiveExecuter : public SceneObjectExecuter {
public:
    RigidbodyActiveExecuter() = default;
    RigidbodyActiveExecuter(const RigidbodyActiveExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    std::vector<std::string> m_RigibodysPaths;
    std::vector<engine::Ref<engine::RigidBody>> m_Rigibodys;
    bool isTriggerActive = false;

protected:
    void OnStart() override;
};

class GameObjectBoomExecuter : public SceneObjectExecuter {
public:
    GameObjectBoomExecuter() = default;
    GameObjectBoomExecuter(const GameObjectBoomExecuter& other)
        : SceneObjectExecuter(other), BoomEffectPerfabPath(other.BoomEffectPerfabPath),
          BoomPointPath(other.BoomPointPath), IsChange(other.IsChange), OldObjectPath(other.OldObjectPath),
          NewObjectPath(other.NewObjectPath) {}

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    engine::GameObject* BoomInstance() const { return m_BoomInstance.Get(); }

    std::string BoomEffectPerfabPath;
    std::string BoomPointPath;
    bool IsChange = false;
    std::string OldObjectPath;
    std::string NewObjectPath;
    engine::Ref<engine::GameObject> BoomEffectPerfab;
    engine::Ref<engine::GameObject> BoomPoint;
    engine::Ref<engine::GameObject> OldObject;
    engine::Ref<engine::GameObject> NewObject;

protected:
    void OnStart() override;

private:
    engine::Ref<engine::GameObject> m_BoomInstance;
};

class GlassBrokenDownExecuter : public SceneObjectExecuter {
public:
    GlassBrokenDownExecuter() = default;
    GlassBrokenDownExecuter(const GlassBrokenDownExecuter& other) = default;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    std::string NormalGlassPath;
    std::string BrokenGlassPath;
    engine::Ref<engine::GameObject> NormalGlass;
    engine::Ref<engine::GameObject> BrokenGlass;

protected:
    void OnStart() override;
};

} // namespace game
