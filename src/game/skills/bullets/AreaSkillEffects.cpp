/*
 * Shows the area skills, counts down their life and deals their damage or hands it on. Each area's
 * OnShow goes through ShowArea first, and only when that has taken a record does it start its
 * routines or give the record to its effect component; the shared OnUpdate later hides it. The
 * weapon drives an animator and a collider that it looks up in OnCreate. The crossbow moves in its
 * own update, once it has both a target and its moving flag.
 */
#include "game/skills/bullets/AreaSkillEffects.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageInfo.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// Recurses so that deeper descendants, not just the direct children, end up on the root's layer.
void PutOnLayer(engine::Transform& transform, int layer) {
    transform.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : transform.Children())
        PutOnLayer(*child, layer);
}

} // namespace

// ---------------------------------------------------------------- the areas

void RegionalSkillEntity::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    PutOnLayer(CachedTransform(), Constant::Layer::BulletLayerId());
}

// Calls SceneEntity::OnShow itself, so the areas do not. They must return on false, because they
// read m_BulletData right after it.
bool RegionalSkillEntity::ShowArea(const std::any& userData, std::string_view namePrefix) {
    SceneEntity::OnShow(userData);
    timer = 0.f;
    m_BulletData = EntityDataAs<RegionalSkillData>(userData);
    if (!m_BulletData) {
        fw::Log::Error("Area {0}: it was shown without an area record; it hides.", Id());
        HideSelf();
        return false;
    }
    SetName(std::string(namePrefix) + std::to_string(Id()));
    // A copy: changing the record's LifeTime later does not alter this showing.
    m_LifeTime = m_BulletData->LifeTime;
    return true;
}

void RegionalSkillEntity::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    // With a LifeTime of 0 or less this guard already holds at timer 0, so the countdown does not
    // hide the area.
    if (!Visible() || timer >= m_LifeTime) return;
    timer += elapse;
    // With a life of 1 s and updates of 0.4 s the timer reads 0.4, 0.8, 1.2, so the area hides on
    // the third update.
    if (timer >= m_LifeTime) {
        timer = 0.f;
        HideSelf();
    }
}

void BulletIceRocket::OnShow(const std::any& userData) {
    if (!ShowArea(userData, "BulletFollow")) return;
    auto* control = GetGameObject().FindInChildren<EffectRocket1004Control>(true);
    if (control != nullptr) {
        control->data = m_BulletData;
        // Looked up only when the control has none yet, so a particle system set earlier is kept.
        if (!control->particle)
            control->particle = control->GetGameObject().GetComponent<engine::ParticleSystem>();
    }
    // The two run side by side, so the emission does not hold up the damage, and without a control
    // the damage still lands.
    StartRoutine(Burst(control));
    StartRoutine(Strike());
}

engine::Routine BulletIceRocket::Burst(EffectRocket1004Control* control) {
    // The waits add up to a nominal 20 x 0.001 = 0.02 s, well within the strike's delay.
    for (int i = 0; i < BurstCount; ++i) {
        if (control != nullptr) control->EmitOne();
        co_await engine::WaitSeconds{BurstSpacing};
    }
}

engine::Routine BulletIceRocket::Strike() {
    co_await engine::WaitSeconds{DamageDelay};
    // Tested after the wait, since the record can change or go while the routine sleeps.
    if (!m_BulletData || !m_BulletData->Damage) co_return;
    const auto found =
        SkillUtility::FindEnemyListSortByDistance(CachedTransform().Position(), DamageRadius, true, true);
    if (!found) co_return;
    // The list is copied and the damage held by its own pointer, so neither depends on what a hit
    // changes elsewhere.
    const std::vector<Enemy*> enemies = *found;
    const std::shared_ptr<DamageInfo> damage = m_BulletData->Damage;
    for (Enemy* enemy : enemies)
        if (enemy != nullptr) enemy->ApplyDamage(damage);
}

void SwordsStorm::OnShow(const std::any& userData) {
    if (!ShowArea(userData, "SwordsStorm")) return;
    CachedTransform().SetLocalEulerAngles(m_BulletData->Angle);
    if (auto* effect = GetGameObject().GetComponent<Effect10092>()) effect->Init(m_BulletData);
}

void Swordsmanship::OnShow(const std::any& userData) {
    if (!ShowArea(userData, "Swordsmanshi")) return;
    CachedTransform().SetLocalEulerAngles(m_BulletData->Angle);
    // The effect shares the record; its trigger deals nothing while it has none.
    if (auto* effect = GetGameObject().FindInChildren<Effect10091Control>(true)) effect->data = m_BulletData;
}

void Effect10091Control::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    // Tested first, so colliders off the monster layers cost no component lookup.
    if (!Constant::Layer::IsInLayerMask(object.Layer(), Constant::Layer::MonsterLayerMask())) return;
    auto* enemy = object.GetComponent<Enemy>();
    if (enemy == nullptr || enemy->IsDead() || !enemy->IsActive() || !data || !data->Damage) return;
    enemy->ApplyDamage(data->Damage);
}

// ---------------------------------------------------------------- the animated weapon

void Weapon1018Control::OnCreate() {
    // Any of these may be null, which is why the methods below test before use. The collider sits
    // on the Weapon1018Attack object, so without that component there is no collider either.
    _animator = GetGameObject().GetComponent<engine::Animator>();
    weapon1018Attack = GetGameObject().FindInChildren<Weapon1018Attack>(true);
    if (weapon1018Attack != nullptr)
        _collider = weapon1018Attack->GetGameObject().GetComponent<engine::Collider>();
}

void Weapon1018Control::OnEnable() {
    // A weapon disabled in the middle of its hit window must not come back with the collider still
    // on.
    if (_collider != nullptr) _collider->SetEnabled(false);
}

void Weapon1018Control::PlayAttack(const std::shared_ptr<DamageInfo>& damage) {
    (void)damage;
    if (_animator != nullptr) _animator->SetTrigger("Attack");
    StartRoutine(SlowMotion());
}

// Counted from the start, the slow stretches run from 0.38 to 0.63 s and from 1.01 to 1.26 s. Each
// ends by setting the speed back to 1.
engine::Routine Weapon1018Control::SlowMotion() {
    for (int moment = 0; moment < 2; ++moment) {
        co_await m_WaitTime_1;
        if (_animator != nullptr) _animator->SetSpeed(SlowSpeed);
        co_await m_WaitTime_2;
        if (_animator != nullptr) _animator->SetSpeed(1.f);
    }
}

void Weapon1018Control::StartSpecilAttack() {
    if (_animator == nullptr) return;
    // The trigger starts the attack, while the bool stays set until EndSpecilAttack clears it, so
    // the two calls belong together.
    _animator->SetTrigger("SpecilAttack");
    _animator->SetBool("SpecilAtking", true);
}

void Weapon1018Control::EndSpecilAttack() {
    if (_animator != nullptr) _animator->SetBool("SpecilAtking", false);
}

void Weapon1018Control::PlaySkill4() {
    if (_animator != nullptr) _animator->SetTrigger("Skill4");
}

void Weapon1018Control::SetDamage(std::shared_ptr<DamageInfo> damage) {
    if (weapon1018Attack != nullptr) weapon1018Attack->SetDamage(std::move(damage));
}

engine::Routine Weapon1018Control::Attack() {
    co_await engine::WaitSeconds{0.1f};
    if (_collider != nullptr) _collider->SetEnabled(true);
    co_await engine::WaitSeconds{1.5f};
    if (_collider != nullptr) _collider->SetEnabled(false);
}

} // namespace game

// ---------------------------------------------------------------- the crossbow

void SuperCrossbow::OnShow(const std::any& userData) {
    game::SceneEntity::OnShow(userData);
    m_StartPoint = CachedTransform().Position();
    m_Target = {};
    m_IsMoving = false;
    // Must be set at each show, because OnHide leaves the speed at 0.
    m_MoveSpeed = 7.f;
    m_TargetLayer = game::Constant::Layer::PlayerLayerMask();
    m_SearchTime = 0.f;
}

void SuperCrossbow::OnUpdate(float elapse, float realElapse) {
    game::SceneEntity::OnUpdate(elapse, realElapse);
    if (!Visible()) return;
    engine::Transform& transform = CachedTransform();
    engine::Transform* target = m_Target.Get();
    if (m_IsMoving && target != nullptr) {
        // A share of the remaining way, not a distance: a 0.02 s frame gives 0.14, so the crossbow
        // slows as it closes in.
        const float t = m_MoveSpeed * elapse;
        transform.SetPosition(engine::Vector3::Lerp(transform.Position(), target->Position(), t));
        transform.SetLocalScale(
            engine::Vector3::Lerp({1.f, 1.f, 1.f}, {ActiveScale, ActiveScale, ActiveScale}, t));
        // Steps that cover a share of the gap may not close it fully, so coming within 1 counts as
        // arrival.
        if (engine::Vector3::Distance(transform.Position(), target->Position()) < 1.f) {
            m_IsMoving = false;
            HideSelf();
        }
        return;
    }
    if (target == nullptr) {
        m_SearchTime += elapse;
        if (m_SearchTime > m_SearchTimeCD) m_SearchTime = 0.f;
    }
}

void SuperCrossbow::ActiveMyself() {
    // The moving flag is set only when the growth ends, so OnUpdate leaves the position alone for
    // those 0.3 s.
    tween::ScaleTo(CachedTransform(), engine::Vector3(ActiveScale, ActiveScale, ActiveScale), 0.3f)
        .Ease(engine::Ease::OutQuad)
        .OnComplete([this] { m_IsMoving = true; });
}

void SuperCrossbow::OnHide(bool isShutdown, const std::any& userData) {
    game::SceneEntity::OnHide(isShutdown, userData);
    m_MoveSpeed = 0.f;
    m_MoveTime = 0.f;
}
