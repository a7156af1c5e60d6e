/*
 * Runs a field item from its table row to its single use. The data object copies the row, showing
 * the entity resets it and starts the appear tweens, and a collider on a player layer entering the
 * trigger sphere leads to the effect request and the hide. The subclasses here change only the
 * height the item settles to and the condition for taking it.
 */
#include "game/battle/spawn/BattleItemEntities.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleBattleItemEvents.h"
#include "game/core/Constant.h"
#include "game/core/GameEventFire.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRBattleItem.h"
#include "game/entity/PlayerSystem.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace game {

BattleItemData::BattleItemData(int id) : SceneEntityData(id) {
    const DRBattleItem& row = DataTableUtility::GetDRBattleItem(id);
    TypeId = id;
    AssetName = row.AssetName();
    EntityLogic = row.EntityLogic_();
    ValidCount = row.ValidCount();
    ValidValue = row.ValidValue();
    BuffList = row.BuffList();
}

void BattleItemBase::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    engine::GameObject& object = GetGameObject();
    // A collider already on the object is reused and one is added only when missing, so the object
    // does not end up with two trigger spheres.
    engine::SphereCollider* collider = object.GetComponent<engine::SphereCollider>();
    if (collider == nullptr) collider = &object.AddComponent<engine::SphereCollider>();
    collider->SetRadius(TriggerRadius);
    collider->SetIsTrigger(true);
    m_Collider = engine::Ref<engine::SphereCollider>(collider);
}

void BattleItemBase::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<BattleItemData>(userData);
    SetName("BattleItem_" + std::to_string(m_Data ? m_Data->TypeId : 0));
    m_IsUsed = false;
    engine::Transform& t = CachedTransform();
    t.SetLocalScale(engine::Vector3::zero);
    // The scale was just set to zero and only a tween would raise it, so without a tween manager
    // the item gets its full 1.2 at once and stays at its height.
    if (tween::TweenManager::Current() == nullptr) {
        t.SetLocalScale(engine::Vector3::one * ShownScale);
        return;
    }
    float height = 0.f;
    if (SettlesTo(height)) tween::MoveYTo(t, height, AppearSeconds).Ease(engine::Ease::InQuad);
    tween::ScaleTo(t, ShownScale, AppearSeconds).Ease(engine::Ease::Flash);
}

void BattleItemBase::OnTriggerEnter(engine::Collider& other) {
    if (!Available() || m_IsUsed) return;
    if (!Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask()))
        return;
    if (!IsCanUse()) return;
    UseItem();
}

void BattleItemBase::UseItem() {
    // Marked first: a second collider of the squad in the same frame finds it used.
    m_IsUsed = true;
    // Without data there is no id to request an effect for, yet the item is still used up and
    // hidden.
    if (m_Data) FireGameEvent(this, BattleBattleItemValidRequestEventArgs::Create(m_Data->TypeId));
    HideSelf();
}

void BattleItemBase::OnHide(bool isShutdown, const std::any& userData) {
    m_Data.reset();
    // A tween still running, as when the item is taken within its first 0.5 s, would go on moving
    // and scaling the hidden object.
    tween::KillTweensOf(CachedTransform());
    SceneEntity::OnHide(isShutdown, userData);
}

bool BattleItemAddHp::SettlesTo(float& height) const {
    height = 0.f;
    return true;
}

bool BattleItemAddHp::IsCanUse() const {
    const PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    return !m_IsUsed && squad != nullptr && squad->HpRatio() <= 1.f;
}

bool BattleItemReduceCD::SettlesTo(float& height) const {
    height = 2.f;
    return true;
}

bool BattleItemStrength::SettlesTo(float& height) const {
    height = 2.f;
    return true;
}

} // namespace game
