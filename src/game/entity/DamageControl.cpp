/*
 * Runs a defence that can be damaged: it loses HP, shows its damage in steps and finally becomes a
 * wreck. Load stores plain values, paths and names; OnStart resolves them to objects, resets the
 * state, subscribes to events and attaches the HP bar. BeInjure is the centre of the rest and
 * picks one outcome per hit: a revive offer, the wreck, a heavy damage step or a light hit. In
 * minigun mode an open offer is settled by a later event, which either rebuilds the defence or
 * closes the offer. Hits and falls are also counted in a tally shared by all defences.
 */
#include "game/entity/DamageControl.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Batching.h"
#include "engine/ContentError.h"
#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/BattleContext.h"
#include "game/entity/BattleMiniGunRelateEventArgs.h"
#include "game/entity/EffectManager.h"
#include "game/entity/HPController.h"
#include "game/entity/TargetableObjectData.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

// Shared by all defences and changed only through SceneObjectTally::Count.
int g_Hits = 0;
int g_Destroyed = 0;

// Errors name the exact element, for example damageSoundId1[2], so a wrong entry can be found in
// the content.
std::vector<int> ReadIntList(const nlohmann::json& value, std::string_view member) {
    if (!value.is_array())
        throw engine::ContentError("\"" + std::string(member) + "\" must be a list of ids");
    std::vector<int> out;
    for (size_t i = 0; i < value.size(); ++i)
        out.push_back(
            engine::content::ReadInt(value[i], std::string(member) + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<std::string> ReadStringList(const nlohmann::json& value, std::string_view member) {
    if (!value.is_array())
        throw engine::ContentError("\"" + std::string(member) + "\" must be a list of names");
    std::vector<std::string> out;
    for (size_t i = 0; i < value.size(); ++i)
        out.push_back(
            engine::content::ReadString(value[i], std::string(member) + "[" + std::to_string(i) + "]"));
    return out;
}

// Makes a mesh that carries only its name. An empty name gives null, which Wreck reads as having
// no wreck mesh.
std::shared_ptr<engine::Mesh> MeshNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    return mesh;
}

// The upper bound is exclusive, so the index stays inside the list. An empty list means silence.
void PlayRandomSound(const std::vector<int>& sounds) {
    if (sounds.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(sounds.size()));
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlayEnvSound(*sound, sounds[static_cast<size_t>(index)]);
}

bool InMiniGunMode() {
    return BattleContext::Current().CurrentBattleMode() == BattleModeEnum::MINIGUN;
}

} // namespace

DamageControl::DamageControl() = default;

DamageControl::~DamageControl() = default;

// Only reads data. Paths and names are kept as text because the objects they refer to are looked
// up in OnStart.
void DamageControl::Load(const nlohmann::json& fields) {
    using namespace engine::content;
    ReadIf(fields, "tempHpNum", tempHpNum, ReadFloat);
    ReadIf(fields, "hpNum", hpNum, ReadFloat);
    ReadIf(fields, "damageSoundId1", damageSoundId1, ReadIntList);
    ReadIf(fields, "damageSoundId2", damageSoundId2, ReadIntList);
    ReadIf(fields, "damageSoundId3", damageSoundId3, ReadIntList);
    ReadIf(fields, "litEffect", m_LitEffectPath, ReadString);
    ReadIf(fields, "damageEffect", m_DamageEffectPaths, ReadStringList);
    ReadIf(fields, "exEffect", m_ExEffectPaths, ReadStringList);
    ReadIf(fields, "m_InitMesh", m_InitMeshName, ReadString);
    ReadIf(fields, "damageMeshs", m_DamageMeshNames, ReadStringList);
    ReadIf(fields, "exDamageMesh", m_ExDamageMeshName, ReadString);
}

void DamageControl::OnStart() {
    engine::GameObject& object = GetGameObject();
    engine::Transform& transform = object.GetTransform();
    // tempHpNum is the full HP, and it replaces whatever hpNum was loaded with.
    hpNum = tempHpNum;
    m_IsWrecked = false;

    // An empty path means the effect was not configured and passes silently; a path that leads
    // nowhere is logged and skipped.
    auto findPath = [&transform](const std::string& path) -> engine::GameObject* {
        engine::Transform* found = path.empty() ? nullptr : transform.FindPath(path);
        if (found == nullptr && !path.empty()) fw::Log::Warning("防御物缺少特效: " + path);
        return found != nullptr ? &found->GetGameObject() : nullptr;
    };
    damageEffect.clear();
    for (const std::string& path : m_DamageEffectPaths)
        if (engine::GameObject* effect = findPath(path)) damageEffect.emplace_back(effect);
    exEffect.clear();
    for (const std::string& path : m_ExEffectPaths)
        if (engine::GameObject* effect = findPath(path)) exEffect.emplace_back(effect);
    if (engine::GameObject* lit = findPath(m_LitEffectPath))
        litEffect = lit->GetComponent<engine::ParticleSystem>();
    // Counts the effects that were found, not the configured paths, so a missing effect also
    // removes one heavy step.
    damageEffectLenght = static_cast<int>(damageEffect.size());

    m_InitMesh = MeshNamed(m_InitMeshName);
    exDamageMesh = MeshNamed(m_ExDamageMeshName);
    damageMeshs.clear();
    for (const std::string& name : m_DamageMeshNames)
        damageMeshs.push_back(MeshNamed(name));

    // The parent is kept because RebuildBatch combines everything below it, not just this object.
    engine::Transform* parent = transform.Parent();
    root = parent != nullptr ? &parent->GetGameObject() : nullptr;
    _meshFilter = object.GetComponent<engine::MeshFilter>();
    // The configured mesh only fills an empty filter; a mesh that is already there stays.
    if (engine::MeshFilter* filter = _meshFilter.Get(); filter != nullptr && m_InitMesh && !filter->mesh)
        filter->mesh = m_InitMesh;
    engine::Renderer* render = object.GetComponent<engine::Renderer>();
    if (render == nullptr) render = object.FindInChildren<engine::Renderer>(true);
    _render = render;
    _collider = object.GetComponent<engine::Collider>();
    _nmObstacle = object.GetComponent<engine::NavObstacle>();
    engine::ParticleSystem* idle = nullptr;
    // Takes the first particle system that is not part of a configured effect. Wreck stops it
    // later, so picking a template here would leave the real idle effect running.
    for (engine::ParticleSystem* system : object.FindAllInChildren<engine::ParticleSystem>(true)) {
        // The heavy-step, wreck and light effects are templates, not the idle effect.
        bool isTemplate = litEffect.Get() == system;
        // An effect's particle systems may sit on the object itself or anywhere below it, so both
        // cases are tested.
        for (auto& effect : damageEffect)
            isTemplate = isTemplate ||
                         (effect.Get() != nullptr &&
                          system->GetGameObject().GetTransform().IsChildOf(effect.Get()->GetTransform())) ||
                         &system->GetGameObject() == effect.Get();
        for (auto& effect : exEffect)
            isTemplate = isTemplate || &system->GetGameObject() == effect.Get() ||
                         (effect.Get() != nullptr &&
                          system->GetGameObject().GetTransform().IsChildOf(effect.Get()->GetTransform()));
        if (!isTemplate) {
            idle = system;
            break;
        }
    }
    _initialPS = idle;
    damageIndex = 0;
    isShowHp = false;
    // Without a config the number of revives keeps the value it had.
    if (GameConfigComponent* config = GameEntry::GameConfig();
        config != nullptr && config->GameConfigInfo() != nullptr)
        m_ReviverNum = config->GameConfigInfo()->BATTLE_MINIGUN_REVIVE_NUM;
    m_IsReviving = false;
    play_Dict.clear();
    // Keys run from 1 to the effect count, and false means the heavy step has not been played: two
    // effects give 1 and 2.
    for (int k = 1; k <= damageEffectLenght; ++k)
        play_Dict[k] = false;
    GatherAttackTargets();
    Subscribe();
    // Comes after the HP reset, since the bar's init action reads hpNum.
    AttachHpBar();
}

void DamageControl::OnDestroy() {
    // Drops the callback so that nothing it captured is kept or called after the defence is gone.
    m_UpdateHPAction = nullptr;
    Unsubscribe();
}

// The flags make repeated calls harmless. There are two of them because a wreck gives up the UI
// event while the minigun event stays subscribed until OnDestroy.
void DamageControl::Subscribe() {
    if (!m_UINotifySubscribed) {
        SubscribeGameEvent(UINotifyEventArgs::EventId(),
                           fw::EventHandler::Of(this, &DamageControl::OnUINotify));
        m_UINotifySubscribed = true;
    }
    if (!m_RelateSubscribed) {
        SubscribeGameEvent(BattleMiniGunRelateEventArgs::EventId(),
                           fw::EventHandler::Of(this, &DamageControl::OnMiniGunRelate));
        m_RelateSubscribed = true;
    }
}

// Reached from Wreck and again from OnDestroy; the flag turns the second call into a no-op.
void DamageControl::UnsubscribeUINotify() {
    if (!m_UINotifySubscribed) return;
    UnsubscribeGameEvent(UINotifyEventArgs::EventId(),
                         fw::EventHandler::Of(this, &DamageControl::OnUINotify));
    m_UINotifySubscribed = false;
}

void DamageControl::Unsubscribe() {
    UnsubscribeUINotify();
    if (!m_RelateSubscribed) return;
    UnsubscribeGameEvent(BattleMiniGunRelateEventArgs::EventId(),
                         fw::EventHandler::Of(this, &DamageControl::OnMiniGunRelate));
    m_RelateSubscribed = false;
}

// Moves the children tagged as obstructions under one new group object, so that ClearAttackTarget
// can remove them together. Without children or a world no group is made.
void DamageControl::GatherAttackTargets() {
    m_AttackTargets.clear();
    engine::Transform& transform = GetTransform();
    if (transform.ChildCount() == 0) return;
    engine::World* world = GetGameObject().GetWorld();
    if (world == nullptr) return;
    engine::GameObject& parent = world->CreateObject(TargetParentName, &transform);
    parent.GetTransform().SetLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
    // The group has a neutral local transform, so children moved below it keep the same place
    // relative to the defence.
    parent.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    parent.GetTransform().SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
    attackTargetParent = &parent;
    // Works on a copy of the child list, because SetParent changes the real one during the loop.
    const std::vector<engine::Transform*> children = transform.Children();
    for (engine::Transform* child : children) {
        // The new group is itself a child by now and must not be put under itself.
        if (child == &parent.GetTransform() || !child->GetGameObject().CompareTag(ObstructionsTag)) continue;
        m_AttackTargets.emplace_back(&child->GetGameObject());
        child->SetParent(&parent.GetTransform());
    }
}

void DamageControl::ClearAttackTarget() {
    m_AttackTargets.clear();
    // The targets hang below this object and are destroyed with it.
    if (engine::GameObject* parent = attackTargetParent.Get()) engine::Object::Destroy(parent);
    attackTargetParent = nullptr;
}

void DamageControl::AttachHpBar() {
    HpParentData bar;
    bar.Type = 2;
    bar.Owner = &GetGameObject();
    bar.Hp_Height = BarHeight;
    // The init action holds a checked reference instead of this, because it may run after the
    // defence has been destroyed.
    engine::Ref<DamageControl> self(this);
    bar.InitAction = [self] {
        DamageControl* control = self.Get();
        if (control == nullptr) return;
        control->m_ui_Hp = control->GetGameObject().FindInChildren<HPController>(true);
        if (HPController* hp = control->m_ui_Hp.Get()) {
            // The double cast cuts off the fraction, so 99.75 HP is shown as 99.
            hp->InitHp(static_cast<float>(static_cast<int>(control->hpNum)));
            hp->SetHpScale(1.5f, 1.5f, 1.f);
            // The bar starts hidden and appears with the first hit after an ObstacleUIHp notice.
            hp->ShowHP(false);
        }
    };
    HPController::AddHpToObject(bar);
}

// Sets the full and the current HP together, so the defence counts as undamaged at the new value.
// The callback receives both without their fractions.
void DamageControl::SetHp(float hp) {
    tempHpNum = hp;
    hpNum = hp;
    if (m_UpdateHPAction) m_UpdateHPAction(static_cast<int>(hpNum), static_cast<int>(tempHpNum));
}

// Takes one hit. The order matters: the revive offer is settled first, then tally, callback, bar
// and flash follow, and last comes the choice between wreck, heavy step and light hit.
void DamageControl::BeInjure(float damage) {
    // A hit of no number (a broken record) changes nothing.
    if (hpNum <= 0.f || m_IsWrecked || !std::isfinite(damage)) return;
    // Kept to hundredths and never below 0, so the bar and the report of a fall read 0.
    hpNum = std::max(0.f, CustomExtension::GetRound(hpNum - damage, 2));
    // With a revive left, the fall becomes an offer: HP stays at 0 but the defence is not wrecked.
    // Further hits stop at the check above, and this one is neither tallied nor reported to the HP
    // callback.
    if (hpNum <= 0.f && InMiniGunMode() && m_ReviverNum > 0) {
        // Reduced before the event is created, so the panel gets the number that remains: with 2
        // revives left it is told 1.
        --m_ReviverNum;
        m_IsReviving = true;
        FireGameEvent(
            this, UINotifyEventArgs::Create(UINotifyType::ShowMiniGunRevivePanel, {std::any(m_ReviverNum)}));
        return;
    }
    // Hits without positive damage are not counted, though they still go through the steps below.
    if (damage > 0.f) SceneObjectTally::Count(hpNum <= 0.f);
    if (m_UpdateHPAction) m_UpdateHPAction(static_cast<int>(hpNum), static_cast<int>(tempHpNum));
    if (HPController* hp = m_ui_Hp.Get()) {
        hp->UpdateHp(static_cast<float>(static_cast<int>(hpNum)));
        hp->ShowHP(isShowHp);
    }
    StartFlash();
    if (hpNum <= 0.f) {
        Wreck();
        return;
    }
    // Heavy steps need less than half of the full HP: out of 100, a hit that leaves 50 is light
    // and one that leaves 49.99 is heavy.
    if (hpNum < CustomExtension::GetRound(tempHpNum * 0.5f, 2)) {
        // Each hit uses up one unplayed step, from the highest key down. With two effects, the
        // first two hits below half are heavy and later ones are light.
        for (int k = damageEffectLenght; k >= 1; --k) {
            auto it = play_Dict.find(k);
            if (it != play_Dict.end() && !it->second) {
                PlayHeavyStep();
                it->second = true;
                return;
            }
        }
    }
    PlayLightHit();
}

void DamageControl::PlayHeavyStep() {
    // Once the damage meshes are used up, a heavy step is only heard. Each visible step spawns the
    // whole effect list and moves on by one mesh.
    if (!damageMeshs.empty() && damageIndex < static_cast<int>(damageMeshs.size())) {
        SpawnEffects(damageEffect);
        SetMesh(damageMeshs[static_cast<size_t>(damageIndex)]);
        ++damageIndex;
        RebuildBatch();
    }
    PlayRandomSound(damageSoundId2);
}

void DamageControl::PlayLightHit() {
    if (engine::ParticleSystem* lit = litEffect.Get()) lit->Play();
    PlayRandomSound(damageSoundId1);
}

void DamageControl::Wreck() {
    // From here on BeInjure ignores hits, so the wreck happens once.
    m_IsWrecked = true;
    engine::GameObject& object = GetGameObject();
    const engine::Vector3 at = object.GetTransform().Position();
    EffectManager::Instance().AddGameEffect(WreckEffectId, WreckEffectLife, at, 1.f);
    SpawnEffects(exEffect);
    // A wreck mesh keeps the remains visible; without one the renderer is switched off and the
    // defence disappears.
    if (exDamageMesh) {
        SetMesh(exDamageMesh);
        RebuildBatch();
    } else if (engine::Renderer* render = _render.Get()) {
        render->SetEnabled(false);
    }
    // Nothing stands in the way any more.
    if (engine::NavObstacle* obstacle = _nmObstacle.Get()) obstacle->SetEnabled(false);
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    // Where a reference taken in OnStart is empty, the component is looked up again, so that one
    // added since then does not stay active.
    if (_collider.Get() == nullptr)
        if (auto* collider = object.GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (_nmObstacle.Get() == nullptr)
        if (auto* obstacle = object.GetComponent<engine::NavObstacle>()) obstacle->SetEnabled(false);
    if (_render.Get() == nullptr && !exDamageMesh)
        if (auto* renderer = object.GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    if (engine::ParticleSystem* idle = _initialPS.Get()) idle->Stop(true);
    PlayRandomSound(damageSoundId3);
    if (HPController* hp = m_ui_Hp.Get()) hp->ShowHP(false);
    // A wreck has no bar to show, so the notice that enables it is no longer needed.
    UnsubscribeUINotify();
    ClearAttackTarget();
}

// Plays copies and leaves the sources untouched, so the same effects can be spawned again at the
// next step.
void DamageControl::SpawnEffects(const std::vector<engine::Ref<engine::GameObject>>& effects) {
    engine::Transform& transform = GetTransform();
    for (const auto& ref : effects) {
        engine::GameObject* source = ref.Get();
        if (source == nullptr) continue;
        engine::GameObject& copy =
            engine::Object::Instantiate(*source, transform.Position(), transform.Rotation(), &transform);
        // A copy takes over the active state of its source, so it is activated before its
        // particles play.
        copy.SetActive(true);
        if (auto* system = copy.GetComponent<engine::ParticleSystem>()) system->Play();
    }
}

void DamageControl::SetMesh(const std::shared_ptr<engine::Mesh>& mesh) {
    if (engine::MeshFilter* filter = _meshFilter.Get()) filter->mesh = mesh;
}

// Combines the parent's objects again after a mesh swap, so the static batch shows the new mesh.
// Without a parent there is nothing to combine.
void DamageControl::RebuildBatch() {
    if (engine::GameObject* parent = root.Get()) engine::Batching::CombineStatic(*parent);
}

void DamageControl::StartFlash() {
    if (_render.Get() == nullptr) return;
    // A flash still running is stopped first; otherwise two routines would write the same
    // brightness in turn.
    if (m_FlashRoutine) StopRoutine(m_FlashRoutine);
    ++m_Flashes;
    m_FlashRoutine = StartRoutine(Flash());
}

// Lowers the brightness by one per frame, from FlashFrames down to 1, and the last value stays on
// the renderer. The renderer is fetched anew each frame because it may vanish while the routine
// waits.
engine::Routine DamageControl::Flash() {
    for (int i = FlashFrames; i >= 1; --i) {
        if (engine::Renderer* render = _render.Get()) {
            // Starts from the current block, so other properties set on the renderer survive.
            engine::MaterialPropertyBlock block = render->GetPropertyBlock();
            block.SetFloat("_Brightness", static_cast<float>(i));
            render->SetPropertyBlock(block);
        }
        co_await engine::WaitEndOfFrame{};
    }
    // Clears the handle, so that the next StartFlash does not try to stop a routine that has
    // finished.
    m_FlashRoutine = {};
}

// Accepts the revive: first mesh, all heavy steps available again and full HP. The number of
// revives left is not restored.
void DamageControl::Rebuild() {
    damageIndex = 0;
    SetMesh(m_InitMesh);
    RebuildBatch();
    for (auto& entry : play_Dict)
        entry.second = false;
    // The full HP loses its fraction for good here: 150.5 becomes 150, and the current HP follows
    // it.
    tempHpNum = static_cast<float>(static_cast<int>(tempHpNum));
    hpNum = tempHpNum;
    if (m_UpdateHPAction) m_UpdateHPAction(static_cast<int>(hpNum), static_cast<int>(tempHpNum));
    m_IsReviving = false;
}

void DamageControl::OnUINotify(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& notify = static_cast<const UINotifyEventArgs&>(e);
    // Only sets the flag; the bar itself is switched on by the next hit in BeInjure.
    if (notify.NotifyType == UINotifyType::ObstacleUIHp) isShowHp = true;
}

void DamageControl::OnMiniGunRelate(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& relate = static_cast<const BattleMiniGunRelateEventArgs&>(e);
    if (relate.RelateType == BattleMiniGunRelateType::BattleRevive) {
        // Only a defence whose offer is open answers: another defence keeps its meshes.
        if (m_IsReviving) Rebuild();
    } else if (relate.RelateType == BattleMiniGunRelateType::BattleFinish) {
        // The offer ends without a revive. BeInjure skipped the HP callback when it opened the
        // offer, so the fall to 0 is reported now.
        if (!m_IsReviving) return;
        m_IsReviving = false;
        if (m_UpdateHPAction) m_UpdateHPAction(static_cast<int>(hpNum), static_cast<int>(tempHpNum));
    }
}

int SceneObjectTally::Hits() {
    return g_Hits;
}

int SceneObjectTally::Destroyed() {
    return g_Destroyed;
}

// A destroying hit raises both counters, so falls are included in the hits.
void SceneObjectTally::Count(bool destroyed) {
    ++g_Hits;
    if (destroyed) ++g_Destroyed;
}

} // namespace game
