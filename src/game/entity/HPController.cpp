#include "game/entity/HPController.h"

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Ref.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/core/ResourceExtension.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

void WorldBarController::InitHp(int hp) {
    m_MaxHp = hp;
    m_Hp = hp;
    m_ShownValue = hp;
}

void WorldBarController::UpdateMaxHp(int maxHp) {
    m_MaxHp = maxHp;
    m_Hp = std::clamp(m_Hp, 0, std::max(0, m_MaxHp));
}

void WorldBarController::UpdateHp(int hp) {
    m_Hp = std::clamp(hp, 0, std::max(0, m_MaxHp));
}

void WorldBarController::UpdateShield(int shield) {
    m_Shield = std::max(0, shield);
}

float WorldBarController::HpFill() const {
    const int total = std::max(m_MaxHp, m_Hp + m_Shield);
    return total > 0 ? static_cast<float>(m_Hp) / static_cast<float>(total) : 0.f;
}

float WorldBarController::ShieldFill() const {
    const int total = std::max(m_MaxHp, m_Hp + m_Shield);
    return total > 0 ? static_cast<float>(m_Shield) / static_cast<float>(total) : 0.f;
}

void WorldBarController::SetHpScale(float x, float y, float z) {
    (void)z;
    GetTransform().SetLocalScale(engine::Vector3(x, y, 1.f));
}

void WorldBarController::ShowHP(bool show) {
    GetGameObject().SetActive(show);
}

bool WorldBarController::IsShown() const {
    return GetGameObject().ActiveSelf();
}

std::string WorldBarController::BarAsset(int type) {
    switch (type) {
    case 1:
        return "HP/HP_Role";
    case 2:
        return "HP/HP_Building";
    case 3:
        return "HP/HP_DefDurability";
    default:
        return "HP/HP_Enemy";
    }
}

void WorldBarController::Attach(int type, engine::GameObject* owner, float height,
                                const std::function<void(engine::GameObject&)>& ready,
                                std::function<void()> init) {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr || owner == nullptr) return;
    engine::Ref<engine::GameObject> target(owner);
    const std::string path = AssetUtility::GetEntityAsset(BarAsset(type));
    ResourceExtension::LoadPrefab(
        *resource, path,
        [target, height, ready, init = std::move(init)](std::shared_ptr<const fw::Asset> asset) {
            engine::GameObject* parent = target.Get();
            if (parent == nullptr || !asset || !asset->Prefab()) return;
            engine::GameObject& bar =
                parent->GetWorld()->Instantiate(asset->Prefab()->root, &parent->GetTransform());
            bar.GetTransform().SetLocalPosition(engine::Vector3(0.f, height, 0.f));
            if (ready) ready(bar);
            if (init) init();
        },
        [path](const std::string&) { fw::Log::Error("加载资源失败！assetName:" + path); });
}

namespace {
template <class T> void EnsureController(engine::GameObject& bar) {
    if (bar.GetComponent<T>() == nullptr) bar.AddComponent<T>();
}
} // namespace

void HPController::AddHpToObject(const HpParentData& data) {
    Attach(data.Type, data.Owner.Get(), data.Hp_Height, &EnsureController<HPController>, data.InitAction);
}

void DurabilityBarController::AddHpToObject(const DefDurabilityParentData& data) {
    Attach(3, data.Owner.Get(), data.Hp_Height, &EnsureController<DurabilityBarController>, data.InitAction);
}

void DurabilityBarController::SetBarNum(int n) {
    m_Segments = n;
    m_Fill = 1.f;
}

void DurabilityBarController::UpdateShowBar(int n) {
    m_Fill = m_Segments > 0 ? static_cast<float>(n) / static_cast<float>(m_Segments) : 0.f;
    if (n <= 0) ShowHP(false);
}

} // namespace game
