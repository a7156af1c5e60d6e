#pragma once
// A destructible defence placed in a battle scene (a barricade or obstruction that enemies attack, the
// mini-gun battle's defence line, a crate that skills and blasts break): it has hit points of its own,
// kept to hundredths, and loses them through BeInjure, the injuries enemies and the hit tests hand the
// injurable objects they find.
//
// Every hit flashes it ("_Brightness" of its renderer's property block from 10 down to 1 over ten
// frames). Below half its maximum each of its first n hits (n = its damage effects) is a heavy step:
// the damage effects are spawned, the next damaged mesh is shown and the parent's static batch is
// rebuilt, with a heavy sound; every other hit is light (its light effect and a light sound). At 0 it is
// wrecked: effect 10018 and its wreck effects, the wrecked mesh (or its renderer off), collider and
// navigation obstacle off, idle particles stopped, a wreck sound, its bar hidden and its "Obstructions"
// children gone. A wrecked defence ignores further hits.
//
// In the mini-gun battle the defence has the configured number of revives: a fall to 0 with one left
// spends it and opens the offer (ShowMiniGunRevivePanel with the revives left) instead of wrecking, and
// hits are ignored while it is open; the answer (BattleMiniGunRelateEventArgs) rebuilds it to full hit
// points or closes the offer and reports its hit points (the battle is lost).
//
// Each defence keeps its own damaged-mesh index: one defence's damage never advances another's meshes,
// and a revive resets only its own.
//
// Authored fields: "tempHpNum" (the maximum, 100), "hpNum" (100), "damageSoundId1" (light), "damageSoundId2"
// (heavy), "damageSoundId3" (wreck): lists of game-sound ids; "litEffect": the path of a particle system
// below the object, played on a light hit; "damageEffect", "exEffect": paths of particle-system objects
// below the object, copied under it and played at a heavy step and at the wreck; "m_InitMesh",
// "damageMeshs", "exDamageMesh": mesh names (intact, damaged in order, wrecked).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "game/entity/HPController.h"
#include "game/entity/IBeInjure.h"

namespace engine {
class Collider;
class GameObject;
class Mesh;
class MeshFilter;
class NavObstacle;
class ParticleSystem;
class Renderer;
} // namespace engine
namespace fw {
class GameEventArgs;
}

namespace game {

class DamageControl : public engine::Behaviour, public IBeInjure {
public:
    static constexpr int WreckEffectId = 10018;
    static constexpr float WreckEffectLife = 5.f;
    static constexpr float BarHeight = 3.f;
    static constexpr int FlashFrames = 10;
    static constexpr const char* TargetParentName = "targetParent";
    static constexpr const char* ObstructionsTag = "Obstructions";

    DamageControl();
    ~DamageControl() override;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnDestroy() override;

    void BeInjure(float damage) override;
    // Maximum and current hit points to hp, then the listener; the bar is not touched.
    void SetHp(float hp);
    // The listener of (current, maximum) as whole numbers.
    void BindUpdateHPAction(std::function<void(int, int)> action) { m_UpdateHPAction = std::move(action); }
    // Empties the attack targets and destroys "targetParent" with everything under it.
    void ClearAttackTarget();

    bool IsWrecked() const { return m_IsWrecked; }
    bool IsReviving() const { return m_IsReviving; }
    int ReviverNum() const { return m_ReviverNum; }
    int DamageIndex() const { return damageIndex; }
    bool IsShowHp() const { return isShowHp; }
    const std::vector<engine::Ref<engine::GameObject>>& AttackTargets() const { return m_AttackTargets; }
    // The bar once attached (null before).
    HPController* HpBar() const { return m_ui_Hp.Get(); }
    // Flashes started since the start.
    int Flashes() const { return m_Flashes; }

    float tempHpNum = 100.f;
    float hpNum = 100.f;
    std::vector<int> damageSoundId1, damageSoundId2, damageSoundId3;

private:
    void Wreck();
    void PlayHeavyStep();
    void PlayLightHit();
    void Rebuild();
    void StartFlash();
    engine::Routine Flash();
    void SpawnEffects(const std::vector<engine::Ref<engine::GameObject>>& effects);
    void SetMesh(const std::shared_ptr<engine::Mesh>& mesh);
    void RebuildBatch();
    void GatherAttackTargets();
    void AttachHpBar();
    void OnUINotify(void* sender, const fw::GameEventArgs& e);
    void OnMiniGunRelate(void* sender, const fw::GameEventArgs& e);
    void Subscribe();
    void Unsubscribe();
    void UnsubscribeUINotify();

    std::string m_LitEffectPath;
    std::vector<std::string> m_DamageEffectPaths, m_ExEffectPaths;
    std::string m_InitMeshName, m_ExDamageMeshName;
    std::vector<std::string> m_DamageMeshNames;

    engine::Ref<engine::ParticleSystem> litEffect;
    std::vector<engine::Ref<engine::GameObject>> damageEffect, exEffect;
    std::shared_ptr<engine::Mesh> m_InitMesh, exDamageMesh;
    std::vector<std::shared_ptr<engine::Mesh>> damageMeshs;
    engine::Ref<HPController> m_ui_Hp;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::NavObstacle> _nmObstacle;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::Renderer> _render;
    engine::Ref<engine::ParticleSystem> _initialPS;
    // The index of this defence's next damaged mesh.
    int damageIndex = 0;
    std::map<int, bool> play_Dict;
    int damageEffectLenght = 0;
    std::vector<engine::Ref<engine::GameObject>> m_AttackTargets;
    engine::Ref<engine::GameObject> attackTargetParent;
    std::function<void(int, int)> m_UpdateHPAction;
    int m_ReviverNum = 3;
    bool m_IsReviving = false;
    bool isShowHp = false;
    bool m_IsWrecked = false;
    bool m_UINotifySubscribed = false;
    bool m_RelateSubscribed = false;
    engine::RoutineHandle m_FlashRoutine;
    int m_Flashes = 0;
};

// The injuries the scene's destructible objects took since start-up: hits that took hit points, and the
// objects those hits wrecked. The pilot's report reads it per battle.
class SceneObjectTally {
public:
    static int Hits();
    static int Destroyed();
    static void Count(bool destroyed);
};

} // namespace game
