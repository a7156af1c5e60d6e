/*
 * Runs a visual effect from show to hide. OnInit gathers the trails and fade-out parts once, and
 * each show then restarts the timing from its data object and attaches the effect to its parent.
 * The effect ends when OnUpdate finds its time used up or when the fade routine finishes; both go
 * through HideSelf. Every step tolerates missing data, because a show without it leaves nothing to
 * run from.
 */
#include "game/entity/GameEffect.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/entity/EntityExtension.h"
#include "game/scene_art/EffectDurationControl.h"
#include "game/scene_art/effects/IEffectFadeOut.h"

namespace game {

namespace {
// Collects the fade-out parts among an object's components and its children's.
bool CollectFadeOut(engine::Component* component, void* context) {
    // The fade-out interface is separate from the component class, so the cast finds parts of any
    // component type. The component is stored beside the interface pointer because only its
    // reference can tell whether the part still exists.
    if (auto* part = dynamic_cast<IEffectFadeOut*>(component))
        static_cast<std::vector<std::pair<engine::Ref<engine::Component>, IEffectFadeOut*>>*>(context)
            ->emplace_back(component, part);
    return true;
}
} // namespace

void GameEffect::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    m_TrailRenderers.clear();
    for (engine::TrailRenderer* trail : GetGameObject().FindAllInChildren<engine::TrailRenderer>(true))
        m_TrailRenderers.emplace_back(trail);
    m_EffectFadeOuts.clear();
    GetGameObject().VisitTree(true, &CollectFadeOut, &m_EffectFadeOuts);
}

void GameEffect::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_EffectData = EntityDataAs<GameEffectData>(userData);
    // A fade still waiting from an earlier show would otherwise hide this one when its wait ends.
    StopAllRoutines();
    if (!m_EffectData) return;
    if (m_EffectData->IsFadeOut)
        for (auto& [component, part] : m_EffectFadeOuts)
            if (component) part->Reset();
    if (m_EffectData->ResidualTime > 0.f) {
        auto* control = GetGameObject().GetComponent<EffectDurationControl>();
        if (control == nullptr) control = &GetGameObject().AddComponent<EffectDurationControl>();
        control->Duration = m_EffectData->ResidualTime;
        control->PlayEffect();
    }
    m_LifeTimer = 0.f;
    m_LifeTime = m_EffectData->LifeTime;
    // The serial tells "no parent wanted" (0) from "parent wanted but gone" (not 0, yet Get
    // returns null); only the second hides the effect.
    if (m_EffectData->ParentEntity.Serial() != 0) { // a parent was given
        GameEntity* parent = m_EffectData->ParentEntity.Get();
        if (parent == nullptr) { // the parent went before its effect could appear
            HideSelf();
            return;
        }
        EntityExtension::AttachEntity(*this, *parent, m_EffectData->ParentTransform.Get());
        // Set after attaching, because a local pose counts from the parent.
        if (m_EffectData->IsResetPositionAndRotation) {
            CachedTransform().SetLocalPosition(m_EffectData->ResetPosition);
            CachedTransform().SetLocalRotation(m_EffectData->ResetRotation);
        }
    }
}

void GameEffect::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    // The endless test reads the data's lifetime, not m_LifeTime, so ResetLifeTime and AddLifeTime
    // don't make an endless effect time out.
    if (!m_EffectData || m_EffectData->IsRingBuff || m_EffectData->LifeTime < 0.f) return;
    m_LifeTimer += elapse;
    // Strictly greater: with a lifetime of 2, the effect stays at exactly 2 s and goes on the next
    // update that adds time. A lifetime of 0 ends on the first such update.
    if (m_LifeTime < m_LifeTimer) {
        m_LifeTimer = 0.f;
        HideSelf();
    }
}

void GameEffect::OnPhysicsStep() {
    if (!Available() || !m_EffectData || !m_EffectData->IsUseFixdUpdate) return;
    engine::Transform* follow = m_EffectData->FollowObject.Get();
    if (follow == nullptr) return;
    engine::Transform* mover = &CachedTransform();
    if (m_EffectData->FollowChildIndex != -1) mover = CachedTransform().Child(m_EffectData->FollowChildIndex);
    // Only the position is copied; the mover keeps its own rotation and scale.
    if (mover != nullptr) mover->SetPosition(follow->Position());
}

void GameEffect::OnHide(bool isShutdown, const std::any& userData) {
    SceneEntity::OnHide(isShutdown, userData);
    // Drops the trail points so that a reused object draws no streak from its old place to the new
    // one.
    for (const auto& trail : m_TrailRenderers)
        if (engine::TrailRenderer* renderer = trail.Get()) renderer->Clear();
}

void GameEffect::ResetLifeTime(float seconds) {
    m_LifeTimer = 0.f;
    m_LifeTime = seconds;
}

void GameEffect::FadeOut() {
    StartRoutine(FadeRoutine());
}

engine::Routine GameEffect::FadeRoutine() {
    const float fadeTime = m_EffectData ? m_EffectData->FadeOutTime : 0.f;
    for (auto& [component, part] : m_EffectFadeOuts)
        if (component) part->FadeOut(fadeTime);
    // All parts have been started by now, so they fade side by side and one wait covers them. With
    // no data the time is 0.
    co_await engine::WaitSeconds{fadeTime};
    HideSelf();
}

} // namespace game
