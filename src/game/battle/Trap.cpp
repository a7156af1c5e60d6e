/*
 * Waits for a collider on the player layer, then runs a timed routine that plays the spring
 * animation, shows a residue with its effect, and hides the trap. OnInit sets up the parts that
 * last, OnShow resets the state for each showing, and Spring does the rest after the touch.
 */
#include "game/battle/Trap.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Constant.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/skills/ResidueBase.h"

namespace game {

void Trap::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    auto animators = GetGameObject().FindAllInChildren<engine::Animator>(true);
    m_Animator = animators.empty() ? nullptr : animators.front();
    engine::SphereCollider& collider = GetGameObject().AddComponent<engine::SphereCollider>();
    collider.SetIsTrigger(true);
    collider.SetRadius(TriggerRadius);
    m_Collider = &collider;
}

void Trap::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_TrapData = EntityDataAs<TrapData>(userData);
    if (engine::Animator* animator = m_Animator.Get()) animator->Play("Idle");
    // Cleared on each showing, so a trap shown again can spring again.
    m_IsActivated = false;
}

void Trap::OnTriggerEnter(engine::Collider& other) {
    if (m_IsActivated || !Available()) return;
    if (!Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask()))
        return;
    // Set before the routine starts, so further touches during the delay cannot start a second
    // one.
    m_IsActivated = true;
    StartRoutine(Spring());
}

void Trap::OnTrapActivated() {
    StartRoutine(Spring());
}

engine::Routine Trap::Spring() {
    if (engine::Animator* animator = m_Animator.Get()) animator->Play("Bow");
    co_await engine::WaitSeconds{SpringDelay};
    // Without trap data the residue id falls back to 0.
    const int residueId = m_TrapData ? m_TrapData->TrapResidueId : 0;
    const engine::Vector3 position = CachedTransform().Position();
    auto residue = std::make_shared<ResidueBaseData>(residueId);
    residue->Position = position;
    residue->TargetLayer = Constant::Layer::PlayerLayerMask();
    const float duration = residue->DurationTime;
    EntityExtension::Show<ResidueBase>(EntityShow::ShowGameResidue, residue);
    // The effect is given one second more than the residue's duration: for 5 seconds it gets 6,
    // with 5 passed as the last argument.
    EffectManager::Instance().AddGameEffect(ResidueEffectId, duration + 1.f, position,
                                            engine::Vector3(1.f, 1.f, 1.f), nullptr, nullptr, false,
                                            duration);
    HideSelf();
}

} // namespace game
