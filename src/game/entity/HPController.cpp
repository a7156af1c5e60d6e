/*
 * Hangs bars over battle objects and turns health, shield and durability values into image fills.
 * Attach loads the prefab for both kinds of bar, and the owner's init action runs last, once the
 * controller is on the bar. A health bar needs InitHp first, because the maximum it stores is the
 * divisor behind the fills. UpdateHp then moves the top fill at once, while OnFrameUpdate lets the
 * lagging value catch up.
 */
#include "game/entity/HPController.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Camera.h"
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

void WorldBarController::SetHpScale(float x, float y, float z) {
    (void)z;
    GetTransform().SetLocalScale(engine::Vector3(x, y, 1.f));
}

void WorldBarController::UpdateHpHeight(float height) {
    engine::Vector3 at = GetTransform().LocalPosition();
    at.y = height;
    GetTransform().SetLocalPosition(at);
}

void WorldBarController::ShowHP(bool show) {
    GetGameObject().SetActive(show);
}

bool WorldBarController::IsShown() const {
    return GetGameObject().ActiveSelf();
}

// Copies the camera's direction instead of aiming at its position, so bars across the screen stay
// parallel. Without a main camera the bar keeps its last facing.
void WorldBarController::FaceCamera() {
    if (engine::Camera* camera = engine::Camera::Main())
        GetTransform().SetForward(camera->GetTransform().Forward());
}

std::string WorldBarController::BarAsset(int type) {
    switch (type) {
    case 0:
        return "HP/HP_Enemy";
    case 2:
        return "HP/HP_Building";
    default:
        return "HP/HP_Role";
    }
}

void WorldBarController::Attach(const std::string& asset, engine::GameObject* owner, float height,
                                const std::function<void(engine::GameObject&)>& ready,
                                std::function<void()> init, const std::string& failure) {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr || owner == nullptr) return;
    // The load callback may run after this call returns, so the owner is held by a Ref and looked
    // up again there; an owner gone by then gets no bar.
    engine::Ref<engine::GameObject> target(owner);
    const std::string path = AssetUtility::GetEntityAsset(asset);
    ResourceExtension::LoadPrefab(
        *resource, path,
        [target, height, ready, init = std::move(init)](std::shared_ptr<const fw::Asset> loaded) {
            engine::GameObject* parent = target.Get();
            if (parent == nullptr || !loaded || !loaded->Prefab()) return;
            engine::GameObject& bar =
                parent->GetWorld()->Instantiate(loaded->Prefab()->root, &parent->GetTransform());
            bar.GetTransform().SetLocalPosition(engine::Vector3(0.f, height, 0.f));
            if (ready) ready(bar);
            if (init) init();
        },
        [failure, asset](const std::string&) { fw::Log::Error(failure + asset); });
}

namespace {
template <class T> void EnsureController(engine::GameObject& bar) {
    if (bar.GetComponent<T>() == nullptr) bar.AddComponent<T>();
}
} // namespace

// ---- Health bar ----

void HPController::AddHpToObject(const HpParentData& data) {
    Attach(BarAsset(data.Type), data.Owner.Get(), data.Hp_Height, &EnsureController<HPController>,
           data.InitAction, "加载血条失败！assetName:");
}

float HPController::Mapped(float value) const {
    // Before InitHp the maximum is 0: the bar is then drawn empty rather than from a division by zero.
    if (!(m_MaxHp > 0.f)) return EmptyFill;
    // 50 of a maximum of 200 gives 0.25 x 0.74 + 0.13 = 0.315.
    return value / m_MaxHp * 0.74f + EmptyFill;
}

void HPController::InitHp(float maxHp) {
    // Set first, since Mapped and the clamp in UpdateHp both read it. Start and end become equal,
    // so a new bar has no lag to play out.
    m_MaxHp = maxHp;
    m_StartHp = maxHp;
    m_EndHp = maxHp;
    m_CostFill = Mapped(m_StartHp);
    UpdateHp(maxHp);
}

void HPController::UpdateHp(float hp) {
    // The inner max keeps the upper bound from dropping below 0; std::clamp is undefined when its
    // bounds are reversed.
    m_EndHp = std::clamp(hp, 0.f, std::max(0.f, m_MaxHp));
    m_TopFill = Mapped(m_EndHp);
}

void HPController::ResetHp() {
    UpdateHp(std::trunc(m_MaxHp));
}

void HPController::UpdateShield(float value) {
    m_Shield = value;
    if (value < 1.f) {
        m_ShieldFill = 0.f;
        return;
    }
    // With maximum 100, health 80 and shield 50, the sum 130 overflows: the top fill becomes 100 /
    // 150 x 0.74 + 0.13, about 0.62, and the shield image fills the rest. With health 40 and
    // shield 20 the fills are simply 0.426 and 0.574.
    if (m_EndHp + value > m_MaxHp) {
        m_ShieldFill = 1.f;
        m_TopFill = m_MaxHp / (m_MaxHp + value) * 0.74f + EmptyFill;
    } else {
        m_TopFill = Mapped(m_EndHp);
        m_ShieldFill = Mapped(m_EndHp + value);
    }
    ShowHP(true);
}

void HPController::ShowHpByValue(float curHp) {
    (void)curHp;
    ShowHP(true);
}

void HPController::DelayHide(float delay) {
    // Drops a pending hide so that a repeated call restarts the countdown. The name must match the
    // one ReceiveMessage tests.
    CancelCalls("DelayHide");
    CallLater("DelayHide", delay);
}

bool HPController::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name != "DelayHide") return WorldBarController::ReceiveMessage(name, args);
    ShowHP(false);
    return true;
}

void HPController::OnFrameUpdate() {
    if (std::fabs(m_StartHp - m_EndHp) > 0.01f) {
        // The step is a share of the remaining gap, so the fill slows as it closes: from 100
        // towards 50 it goes to 96, then 92.32. A heal gives a negative step and the value rises.
        const float step = (m_StartHp - m_EndHp) * CHANGE_HP_SPEED;
        m_StartHp -= step;
        m_SpeedHp = step;
        m_CostFill = Mapped(m_StartHp);
    }
    FaceCamera();
}

float HPController::BarFill() const {
    return std::clamp((m_TopFill - EmptyFill) / (FullFill - EmptyFill), 0.f, 1.f);
}

float HPController::BarExtraFill() const {
    // The shield image lies under the health one: what shows of it is the part past the health fill.
    if (m_ShieldFill <= 0.f) return 0.f;
    const float shield = std::clamp((m_ShieldFill - EmptyFill) / (FullFill - EmptyFill), 0.f, 1.f);
    // Both shares undo the 0.13 to 0.87 mapping first, so fills of 0.426 and 0.574 leave 0.6 - 0.4
    // = 0.2 for the shield.
    return std::max(0.f, shield - BarFill());
}

// ---- Durability bar ----

void DurabilityBarController::AddHpToObject(const DefDurabilityParentData& data) {
    Attach(DurabilityAsset, data.Owner.Get(), data.Hp_Height, &EnsureController<DurabilityBarController>,
           data.InitAction, "加载DurabiltiyBar失败！assetName:");
}

// Call before UpdateShowBar, which divides by this count: 3 of 5 segments fill 0.6 of the bar.
void DurabilityBarController::SetBarNum(int n) {
    m_TileCount = static_cast<float>(n);
    DurabilityCount = n;
    m_Fill = 1.f;
}

void DurabilityBarController::UpdateShowBar(int n) {
    // A bar given no segments draws nothing rather than a division by zero.
    m_Fill = DurabilityCount > 0 ? static_cast<float>(n) / static_cast<float>(DurabilityCount) : 0.f;
    if (n <= 0) ShowHP(false);
}

} // namespace game
