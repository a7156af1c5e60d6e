/*
 * Turns time spent inside a trigger sphere into a pickup event and shows the progress on a ring.
 * OnInit finds the ring and prepares the sphere, OnShow puts the timer, the flag and the ring back
 * to the start, and the trigger callbacks then do the counting. The timer in the entity is what
 * decides; the ring only displays the share it was last given. The ring looks up its parts by
 * authored paths on first use and does without those it cannot find.
 */
#include "game/battle/story/BattleStorySearchCollection.h"

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "game/battle/events/BattleStorySearchCollectionGotRequestEventArgs.h"
#include "game/core/Constant.h"
#include "game/core/GameEventFire.h"

namespace game {

BattleStorySearchCollectionEntityData::BattleStorySearchCollectionEntityData() {
    AssetName = Asset;
    Name = "SearchCollection_" + std::to_string(Id());
}

// ---------------------------------------------------------------- ring

UIStoryCollection::UIStoryCollection(const UIStoryCollection& other)
    : engine::Behaviour(other), m_ProgressNodePath(other.m_ProgressNodePath),
      m_ProgressImgPath(other.m_ProgressImgPath), m_BarTransPath(other.m_BarTransPath) {}

void UIStoryCollection::Load(const nlohmann::json& fields) {
    namespace c = engine::content;
    c::ReadIf(fields, "progressNode", m_ProgressNodePath, c::ReadString);
    c::ReadIf(fields, "progressImg", m_ProgressImgPath, c::ReadString);
    c::ReadIf(fields, "barTrans", m_BarTransPath, c::ReadString);
}

// The copy constructor takes over only the paths, so a copied ring starts unresolved and finds the
// parts under its own transform instead of pointing at the original's.
void UIStoryCollection::Resolve() {
    if (m_Resolved) return;
    // Set before the searches, so a path that leads nowhere is not searched for again on each
    // progress update.
    m_Resolved = true;
    engine::Transform& own = GetGameObject().GetTransform();
    auto find = [&own](const std::string& path) -> engine::GameObject* {
        if (path.empty()) return nullptr;
        engine::Transform* at = own.FindPath(path);
        return at != nullptr ? &at->GetGameObject() : nullptr;
    };
    m_ProgressNode = find(m_ProgressNodePath);
    if (engine::GameObject* img = find(m_ProgressImgPath))
        m_ProgressImg = img->GetComponent<engine::ui::Image>();
    m_BarTrans = find(m_BarTransPath);
}

void UIStoryCollection::UpdateProgress(float progress) {
    Resolve();
    m_Progress = progress;
    if (engine::ui::Image* img = m_ProgressImg.Get()) img->SetFillAmount(progress);
    // Half progress turns the bar to -179.5° and a full ring to -359°, one degree short of the
    // whole turn that would look like zero again.
    if (engine::GameObject* bar = m_BarTrans.Get())
        bar->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, progress * -359.f));
}

void UIStoryCollection::ShowProgress(bool isShow) {
    Resolve();
    m_IsShown = isShow;
    if (engine::GameObject* node = m_ProgressNode.Get()) node->SetActive(isShow);
}

void UIStoryCollection::Reset() {
    UpdateProgress(0.f);
    ShowProgress(false);
}

void UIStoryCollection::OnLateUpdate() {
    // Nothing is resolved here, so the node stays null and the ring is not turned until the first
    // UpdateProgress or ShowProgress.
    engine::GameObject* node = m_ProgressNode.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (node == nullptr || camera == nullptr) return;
    // Taking over the camera's direction, instead of aiming at its position, keeps the ring
    // parallel to the view wherever it stands on the screen.
    node->GetTransform().SetForward(camera->GetGameObject().GetTransform().Forward());
}

// ---------------------------------------------------------------- collectible

void BattleStorySearchCollectionEntity::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    engine::GameObject& object = GetGameObject();
    m_UiStoryCollection = object.FindInChildren<UIStoryCollection>(true);
    engine::SphereCollider* collider = object.GetComponent<engine::SphereCollider>();
    // A sphere already on the asset is reused, but its radius and trigger flag are overwritten
    // below, so the values set there do not count.
    if (collider == nullptr) collider = &object.AddComponent<engine::SphereCollider>();
    collider->SetRadius(TriggerRadius);
    collider->SetIsTrigger(true);
    m_Collider = collider;
}

void BattleStorySearchCollectionEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_IsActivated = false;
    m_ActiveTimer = 0.f;
    if (UIStoryCollection* ring = m_UiStoryCollection.Get()) ring->Reset();
}

void BattleStorySearchCollectionEntity::OnTriggerStay(engine::Collider& other) {
    // Further colliders may still be reported after the pickup; the flag keeps them from
    // announcing it twice.
    if (m_IsActivated || !Available()) return;
    if (!Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask()))
        return;
    // The physics step's time: a trigger stay is reported once per step.
    m_ActiveTimer += engine::Time::FixedDeltaTime();
    if (UIStoryCollection* ring = m_UiStoryCollection.Get()) {
        // 1.5 s on the timer gives 0.5. The last step can overshoot the duration, so the share may
        // end slightly above 1.
        ring->UpdateProgress(m_ActiveTimer / ACTIVATE_DURATION);
        ring->ShowProgress(true);
    }
    if (m_ActiveTimer < ACTIVATE_DURATION) return;
    // Set before the event goes out, so a trigger callback arriving while it is handled, or while
    // the entity hides, does nothing.
    m_IsActivated = true;
    FireGameEvent(this, BattleStorySearchCollectionGotRequestEventArgs::Create(CachedTransform().Position()));
    HideSelf();
}

void BattleStorySearchCollectionEntity::OnTriggerExit(engine::Collider& other) {
    if (m_IsActivated) return;
    if (!Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask()))
        return;
    // With two player colliders inside, one of them leaving hides the ring, and the next stay of
    // the other shows it again.
    if (UIStoryCollection* ring = m_UiStoryCollection.Get()) ring->ShowProgress(false);
}

} // namespace game
