/*
 * Runs the guarded car from hit to wreck. ApplyDamage works out the loss, takes it from the HP,
 * starts the flash and announces what is left. OnUpdate then advances the flash and reads the HP
 * fraction each frame to choose the worn stage and to end the car once at zero. The damage control
 * turns a stage number into a mesh and an effect object, finding its scene objects on first use.
 * OnInit looks up the scene references, and OnShow resets the state that belongs to one showing.
 */
#include "game/entity/BattleStoryGuardCarEntity.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/SoundExtension.h"
#include "game/entity/BattleStoryCarHpUpdateResponseEventArgs.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/EffectManager.h"
#include "game/entity/FlyTextController.h"
#include "game/heroes/VOAttributeInfo.h"

namespace game {

namespace {

const engine::Color HitColor(1.f, 0.31f, 0.31f, 1.f);

// Searches depth first and returns the first match: a child is tested before its own descendants,
// and its whole subtree before the next sibling. The root's own name is not tested.
engine::Transform* FindDeep(engine::Transform& root, const std::string& name) {
    for (engine::Transform* child : root.Children()) {
        if (child->GetGameObject().Name() == name) return child;
        if (engine::Transform* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

// Rejects a value that is not an array, or an array with a non-string item, by throwing an error
// that names the field. An empty array is accepted and gives no names.
std::vector<std::string> ReadNames(const nlohmann::json& j, std::string_view member) {
    if (!j.is_array()) throw std::runtime_error(std::string(member) + ": a list of names is expected");
    std::vector<std::string> names;
    for (const nlohmann::json& item : j) {
        if (!item.is_string())
            throw std::runtime_error(std::string(member) + ": a list of names is expected");
        names.push_back(item.get<std::string>());
    }
    return names;
}

// The mesh made here carries nothing but its name; no geometry is loaded at this point.
std::shared_ptr<engine::Mesh> NamedMesh(const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    return mesh;
}

} // namespace

BattleStoryGuardCarEntityData::BattleStoryGuardCarEntityData(int curHp, int maxHp)
    : TargetableObjectData(0), CurHpGiven(curHp), MaxHpGiven(maxHp) {
    AssetName = Asset;
    VOAttributeInfo base;
    for (AttributeTypeEnum type :
         {AttributeTypeEnum::ATTACK, AttributeTypeEnum::ATTACK_SPEED, AttributeTypeEnum::DEFENSE,
          AttributeTypeEnum::SHIELD, AttributeTypeEnum::CRIT_RATE, AttributeTypeEnum::CRIT_BOOST,
          AttributeTypeEnum::CRIT_RESIST, AttributeTypeEnum::MOVE_SPEED, AttributeTypeEnum::RUN_SPEED})
        base.SetFloatValue(type, 0.f);
    // The HP pair is the only part that comes from the arguments. ApplyDamage later reads defence
    // and crit resistance from these same attributes.
    base.SetFloatValue(AttributeTypeEnum::MAX_HP, static_cast<float>(maxHp));
    base.SetFloatValue(AttributeTypeEnum::HP, static_cast<float>(curHp));
    Attributes().Init(base);
}

// ---------------------------------------------------------------- worn look

BattleStoryGuardCarDamageControl::BattleStoryGuardCarDamageControl(
    const BattleStoryGuardCarDamageControl& other)
    : engine::Behaviour(other), m_MeshFilterPath(other.m_MeshFilterPath), m_DefaultMesh(other.m_DefaultMesh),
      m_DamageMeshArr(other.m_DamageMeshArr), m_DamageEffectPaths(other.m_DamageEffectPaths) {}

void BattleStoryGuardCarDamageControl::Load(const nlohmann::json& fields) {
    namespace c = engine::content;
    c::ReadIf(fields, "meshFilter", m_MeshFilterPath, c::ReadString);
    std::string defaultMesh;
    c::ReadIf(fields, "defaultMesh", defaultMesh, c::ReadString);
    m_DefaultMesh = NamedMesh(defaultMesh);
    std::vector<std::string> meshes;
    c::ReadIf(fields, "damageMeshes", meshes, ReadNames);
    // Clearing first keeps a repeated Load from appending to the earlier stages and shifting their
    // indices.
    m_DamageMeshArr.clear();
    for (const std::string& name : meshes)
        m_DamageMeshArr.push_back(NamedMesh(name));
    c::ReadIf(fields, "damageEffects", m_DamageEffectPaths, ReadNames);
}

// Both OnStart and UpdateDamageShow call this, because a stage may be requested before the first
// frame. The flag makes the search run once, so a path that was not found is not tried again.
void BattleStoryGuardCarDamageControl::Resolve() {
    if (m_Resolved) return;
    m_Resolved = true;
    engine::Transform& own = GetGameObject().GetTransform();
    engine::Transform* filterAt = m_MeshFilterPath.empty() ? &own : own.FindPath(m_MeshFilterPath);
    if (filterAt != nullptr) {
        engine::MeshFilter* filter = filterAt->GetGameObject().GetComponent<engine::MeshFilter>();
        // An object at the path without a mesh filter is given one, so the stage meshes have
        // somewhere to go. If the path itself leads nowhere, m_MeshFilter stays empty and only the
        // effects change.
        if (filter == nullptr) filter = &filterAt->GetGameObject().AddComponent<engine::MeshFilter>();
        m_MeshFilter = filter;
    }
    m_DamageEffectArr.clear();
    for (const std::string& path : m_DamageEffectPaths) {
        engine::Transform* at = own.FindPath(path);
        // A path that is not found still takes a slot, as a null reference. Skipping it would move
        // the later effects to the wrong stage.
        m_DamageEffectArr.emplace_back(at != nullptr ? &at->GetGameObject() : nullptr);
    }
}

void BattleStoryGuardCarDamageControl::OnStart() {
    Resolve();
    // A stage asked for before the first frame stays shown.
    if (m_CurDamageIndex >= 0) return;
    if (engine::MeshFilter* filter = m_MeshFilter.Get()) filter->mesh = m_DefaultMesh;
    for (const engine::Ref<engine::GameObject>& effect : m_DamageEffectArr)
        if (engine::GameObject* object = effect.Get()) object->SetActive(false);
}

void BattleStoryGuardCarDamageControl::UpdateDamageShow(int index) {
    if (index == m_CurDamageIndex) return;
    Resolve();
    m_CurDamageIndex = index;
    // An index beyond the mesh list keeps the current mesh, yet the loop below still runs and
    // turns off every effect that does not match. Mesh and effect lists may therefore differ in
    // length.
    if (engine::MeshFilter* filter = m_MeshFilter.Get())
        if (index >= 0 && static_cast<size_t>(index) < m_DamageMeshArr.size())
            filter->mesh = m_DamageMeshArr[index];
    for (size_t i = 0; i < m_DamageEffectArr.size(); ++i)
        if (engine::GameObject* object = m_DamageEffectArr[i].Get())
            object->SetActive(static_cast<int>(i) == index);
}

const std::shared_ptr<engine::Mesh>& BattleStoryGuardCarDamageControl::ShownMesh() const {
    // The method returns a reference, so the empty answer needs a pointer that outlives the call.
    static const std::shared_ptr<engine::Mesh> none;
    engine::MeshFilter* filter = m_MeshFilter.Get();
    return filter != nullptr ? filter->mesh : none;
}

engine::GameObject* BattleStoryGuardCarDamageControl::DamageEffect(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_DamageEffectArr.size()) return nullptr;
    return m_DamageEffectArr[index].Get();
}

// ---------------------------------------------------------------- the car

BattleStoryGuardCarEntity::BattleStoryGuardCarEntity() = default;
BattleStoryGuardCarEntity::~BattleStoryGuardCarEntity() = default;

int BattleStoryGuardCarEntity::DamageIndexOf(float hpRatio) {
    int index = 0;
    for (size_t i = 0; i < m_DamageHpRatioList.size(); ++i)
        if (hpRatio <= m_DamageHpRatioList[i]) index = static_cast<int>(i);
    return index;
}

void BattleStoryGuardCarEntity::OnInit(const std::any& userData) {
    TargetableObject::OnInit(userData);
    engine::GameObject& object = GetGameObject();
    m_DamageControl = object.FindInChildren<BattleStoryGuardCarDamageControl>(true);
    engine::Transform* body = object.GetTransform().FindPath(BodyPath);
    engine::MeshRenderer* renderer =
        body != nullptr ? body->GetGameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
        fw::Log::Error("守卫车辆子节点中找不到对应的对象！");
        // Without the body renderer the car still works: SetBodyColor finds no renderer and
        // changes only its flag.
        m_Renderer.Reset();
        return;
    }
    m_Renderer = renderer;
}

void BattleStoryGuardCarEntity::OnShow(const std::any& userData) {
    TargetableObject::OnShow(userData);
    m_CarData = EntityDataAs<BattleStoryGuardCarEntityData>(userData);
    // These fields are reset here rather than in OnInit so that a car shown again does not start
    // out boomed or in the middle of a flash.
    m_IsBoomed = false;
    m_FlashTime = -1.f;
    m_EffectId = 0;
    m_FlyTextController = std::make_unique<FlyTextController>(&CachedTransform());
    SetBodyColor(false);
}

void BattleStoryGuardCarEntity::OnHide(bool isShutdown, const std::any& userData) {
    m_FlashTime = -1.f;
    if (m_FlyTextController) m_FlyTextController->Clear();
    TargetableObject::OnHide(isShutdown, userData);
}

void BattleStoryGuardCarEntity::SetBodyColor(bool hit) {
    // The flag is set before the renderer check because OnUpdate uses it to tell whether the red
    // step has been taken, even when there is nothing to colour.
    m_FlashRed = hit;
    engine::MeshRenderer* renderer = m_Renderer.Get();
    if (renderer == nullptr || renderer->MaterialCount() == 0) return;
    if (engine::Material* material = renderer->MaterialAt(0))
        material->SetColor("_Color", hit ? HitColor : engine::Color::white);
}

void BattleStoryGuardCarEntity::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !m_Data) return;
    // The car works on its own copy: the sender's record stays as it was.
    const std::shared_ptr<DamageInfo> hit = damageInfo->CopySelf();
    // The base class sees the hit before the death check, so it is still called for a dead car.
    // Everything after the check, from the HP loss to the event, is skipped.
    TargetableObject::ApplyDamage(hit);
    if (IsDead()) return;
    // REAL damage bypasses the formula and keeps its value. For the other types the formula starts
    // from the sender's damage figure, while the crit values come from the copy.
    if (hit->Damage > 0 && hit->DamageType != DamageType::REAL)
        hit->Damage = DamageFormula::GetDamage(damageInfo->Damage, hit->GetCritRate(), hit->GetCritBoost(),
                                               m_Data->Defense(), m_Data->CritResist());
    // The floor applies to every path above, so a hit of 0 still costs 1 HP.
    hit->Damage = std::max(1, hit->Damage);
    ConsumeHP(hit->Damage);
    if (m_FlyTextController)
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::RED, 1, -hit->Damage);
    if (HpRatio() <= 0.f)
        if (fw::SoundComponent* sound = GameEntry::Sound())
            SoundExtension::PlayGameSound(*sound, BoomSoundId);
    StartFlash();
    // Fired after ConsumeHP so that listeners receive the HP left, not the HP before the hit.
    FireGameEvent(this, BattleStoryCarHpUpdateResponseEventArgs::Create(CurHp()));
}

void BattleStoryGuardCarEntity::StartFlash() {
    // A hit during a running flash does not restart it. Under rapid fire a restart would keep the
    // time below the first step, and the car would never turn red.
    if (m_FlashTime >= 0.f) return;
    m_FlashTime = 0.f;
}

void BattleStoryGuardCarEntity::AddEffect() {
    engine::Transform* root = FindDeep(GetGameObject().GetTransform(), "EffectRoot");
    if (root == nullptr) {
        fw::Log::Error("守护车辆下没找到根节点：EffectRoot!");
        return;
    }
    // The id is kept so that OnUpdate can remove the effect when the car ends; 0 stands for no
    // effect.
    m_EffectId = EffectManager::Instance().AddGameEffect(EffectId, -1.f, root->Position(),
                                                         engine::Vector3(3.f, 3.f, 3.f), nullptr);
}

void BattleStoryGuardCarEntity::OnUpdate(float elapse, float realElapse) {
    TargetableObject::OnUpdate(elapse, realElapse);
    if (m_FlyTextController) m_FlyTextController->Update(elapse);
    // The hit flash: 0.25 s, red, 0.25 s, white again.
    if (m_FlashTime >= 0.f) {
        m_FlashTime += elapse;
        // With frames of 0.2 s the time reads 0.2, 0.4 and 0.6: no change, then red, then white
        // and finished. One frame of 0.5 s or more skips the red step and goes straight to the
        // end.
        if (!m_FlashRed && m_FlashTime >= FlashStepSeconds && m_FlashTime < 2.f * FlashStepSeconds)
            SetBodyColor(true);
        if (m_FlashTime >= 2.f * FlashStepSeconds) {
            SetBodyColor(false);
            m_FlashTime = -1.f;
        }
    }
    // The ratio is read every frame, so the worn look follows any change of HP, not just hits.
    // Repeating a stage is cheap because UpdateDamageShow returns at once for the one already
    // shown.
    const float ratio = HpRatio();
    if (BattleStoryGuardCarDamageControl* control = m_DamageControl.Get())
        control->UpdateDamageShow(DamageIndexOf(ratio));
    // The flag lets this ending run once per showing, although the ratio stays at zero in later
    // frames.
    if (!m_IsBoomed && ratio <= 0.f) {
        if (m_EffectId != 0) EffectManager::Instance().RemoveGameEffect(m_EffectId);
        m_EffectId = 0;
        m_IsBoomed = true;
    }
}

} // namespace game
