/*
 * Runs a decoy that taunts enemies for a limited time and a fairy that circles its owner. Each
 * takes its record in OnShow and hides at once if there is none. The mirage's OnUpdate alternates
 * waiting with searches, and ridiculedList links the two halves of its work: FindTargets records
 * whom it taunted, and EndRidiculeEnemy undoes exactly those. The fairy's OnUpdate works out a
 * center from the owner, then a point on the circle, and moves towards it. Heal changes only the
 * owner and the radius, and the next updates do the rest.
 */
#include "game/skills/bullets/SupportEntities.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyType.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/TargetableObject.h"

namespace game {

// ---------------------------------------------------------------- the mirage

void SkillMirage::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<SkillMirageData>(userData);
    // Both timers start at zero, so the first search comes only after CheckInterval has been
    // counted, not on the show itself.
    timer = 0.f;
    checkTimer = 0.f;
    ridiculedList.clear();
    if (!m_Data) {
        fw::Log::Error("Mirage {0}: it was shown without a mirage record; it hides.", Id());
        HideSelf();
        return;
    }
    SetName("SkillMirage" + std::to_string(Id()));
    mainParticle = GetGameObject().GetComponent<engine::ParticleSystem>();
    // The times have to be set before Play, so that the effect starts with this mirage's duration.
    SetParticle();
    if (mainParticle != nullptr) mainParticle->Play();
}

void SkillMirage::SetParticle() {
    if (!m_Data) return;
    const float time = m_Data->MirageTime;
    for (engine::ParticleSystem* particle : GetGameObject().FindAllInChildren<engine::ParticleSystem>(true)) {
        engine::GameObject& object = particle->GetGameObject();
        // Tags pick the particles that follow MirageTime; others keep their own settings. For a
        // MirageTime of 5 the duration is 5 and the start lifetime 4.5.
        if (object.CompareTag("OperationTime")) {
            particle->SetDuration(time);
            particle->SetStartLifetime(time - 0.5f);
        } else if (object.CompareTag("AddParticleDelayTime")) {
            // Names must match exactly, or the particle keeps its delay. For a MirageTime of 5 the
            // three delays are 4.3, 6.7 and 4.5.
            const std::string& name = object.Name();
            if (name == "glow04 (3)")
                particle->SetStartDelay(time - 0.7f);
            else if (name == "glow02 (1)")
                particle->SetStartDelay(time + 1.7f);
            else if (name == "glow04 (5)")
                particle->SetStartDelay(time - 0.5f);
        }
    }
}

void SkillMirage::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_Data || !Visible()) return;
    // The frame that searches adds no time. With frames of 0.125 the timer reaches 0.375 after
    // three, the fourth searches, and the count starts again from 0.
    if (checkTimer < CheckInterval) {
        checkTimer += elapse;
    } else {
        FindTargets();
        checkTimer = 0.f;
    }
    if (timer < m_Data->MirageTime) {
        timer += elapse;
    } else {
        // Enemies are let go before the hide, since the class has no OnHide of its own to do it.
        // The search above may have run in this same frame, and its new enemies are released too.
        EndRidiculeEnemy();
        HideSelf();
    }
}

void SkillMirage::FindTargets() {
    if (!m_Data) return;
    const std::vector<engine::GameObject*> found = PhysicsUtility::FindNearestGameObjectList(
        CachedTransform().Position(), 0.f, m_Data->RidiculeRange, 0.f,
        static_cast<uint32_t>(Constant::Layer::MonsterLayerMask()));
    for (engine::GameObject* object : found) {
        Enemy* enemy = object != nullptr ? object->GetComponent<Enemy>() : nullptr;
        if (enemy == nullptr || enemy->IsDead()) continue;
        if (enemy->GetEnemyType() == EnemyType::ELITE || enemy->GetEnemyType() == EnemyType::BOSS) continue;
        // Without this check each search would add the buffs again to an enemy that stays in
        // range. A handle whose enemy is gone yields null and matches nobody.
        const bool known =
            std::any_of(ridiculedList.begin(), ridiculedList.end(),
                        [enemy](const fw::EntityHandle<Enemy>& h) { return h.Get() == enemy; });
        if (known) continue;
        enemy->RidiculeEnemy(&GetGameObject());
        for (const std::shared_ptr<BuffData>& buff : m_Data->BuffList)
            if (buff) enemy->AddBuff(enemy, buff->BuffId, 0.f);
        // Recorded last, as the list is what EndRidiculeEnemy uses to take back the taunt and the
        // buffs.
        ridiculedList.emplace_back(enemy);
    }
}

void SkillMirage::EndRidiculeEnemy() {
    for (const fw::EntityHandle<Enemy>& handle : ridiculedList) {
        Enemy* enemy = handle.Get();
        if (enemy == nullptr) continue;
        enemy->RidiculeEnemy(nullptr);
        // The taunt is lifted even without a record; only the buff ids depend on it.
        if (m_Data)
            for (const std::shared_ptr<BuffData>& buff : m_Data->BuffList)
                if (buff) enemy->RemoveBuff(buff->BuffId);
    }
    ridiculedList.clear();
}

void SkillMirage::AddEffect(int effectId, float lifeTime, Enemy& enemy) {
    const engine::Vector3 at = CachedTransform().Position();
    EffectManager::Instance().AddGameEffect(effectId, lifeTime, engine::Vector3(at.x, 0.1f, at.z),
                                            engine::Vector3(1.f, 1.f, 1.f), &enemy);
}

// ---------------------------------------------------------------- the time fairy

void TimeFairy::OnShow(const std::any& userData) {
    GameEntity::OnShow(userData);
    auto data = EntityDataAs<TimeFairyData>(userData);
    if (!data) {
        fw::Log::Error("Fairy {0}: it was shown without a fairy record; it hides.", Id());
        EntityExtension::HideEntity(this);
        return;
    }
    Owner = data->Owner;
    CachedTransform().SetPosition(data->Position);
    // Restores the values of a fresh fairy, above all the Radius that Heal shrinks. Angle returns
    // to 0 here, so ChangeAngle has an effect only when called after the show.
    Speed = 0.1f;
    Radius = 1.f;
    YFix = 1.5f;
    SwingHeight = 0.f;
    Angle = 0.f;
    RotateSpeed = 0.07853982f;
    if (GameEntity* parent = data->ParentEntity.Get())
        EntityExtension::AttachEntity(*this, *parent, data->ParentTransform.Get());
}

// Without an owner, Center keeps its last value and the fairy goes on circling that point.
void TimeFairy::CenterPositionUpdate() {
    if (TargetableObject* owner = Owner.Get())
        Center = owner->CachedTransform().Position() + engine::Vector3(0.f, YFix, 0.f);
}

// Angle 0 lies on the +z side. The height shares its sine with x, so a SwingHeight other than 0
// would tilt the circle rather than make it bob separately.
engine::Vector3 TimeFairy::GetCurrentDestination() const {
    return Center +
           engine::Vector3(Radius * std::sin(Angle), SwingHeight * std::sin(Angle), Radius * std::cos(Angle));
}

void TimeFairy::OnUpdate(float elapse, float realElapse) {
    GameEntity::OnUpdate(elapse, realElapse);
    if (!Visible()) return;
    CenterPositionUpdate();
    engine::Transform& transform = CachedTransform();
    const engine::Vector3 destination = GetCurrentDestination();
    // Speed has two roles: the limit for the squared distance and the step per frame, neither
    // scaled by elapse. At 0.1 the fairy moves 0.1 a frame while more than about 0.32 away, and
    // lands on the point once closer.
    if (engine::Vector3::SqrMagnitude(destination - transform.Position()) > Speed)
        transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), destination, Speed));
    else
        transform.SetPosition(destination);
    Angle -= RotateSpeed;
    // The distance is taken to the owner itself, not to Center. On a circle of radius 0.1, 1.5 up,
    // its square is 2.25 + 0.01 = 2.26, just under 2.3; a YFix of 1.6 would give 2.57, and the
    // fairy would not hide there.
    if (TargetableObject* owner = Owner.Get())
        if (engine::Vector3::SqrMagnitude(transform.Position() - owner->CachedTransform().Position()) <
                2.3f &&
            Radius < 0.3f)
            EntityExtension::HideEntity(this);
}

void TimeFairy::Heal(TargetableObject* newOwner) {
    Owner = fw::EntityHandle<TargetableObject>(newOwner);
    // Falling below 0.3 is what allows OnUpdate to hide the fairy; at the usual radius of 1 it
    // keeps circling.
    Radius = 0.1f;
}

void TimeFairy::ChangeAngle(int count, int index) {
    // Guards the division. With a count of 4, index 1 gives a quarter turn and index 3 three
    // quarters; the spacing lasts while the fairies share one RotateSpeed.
    if (count == 0) return;
    Angle = 2.f * static_cast<float>(M_PI) / static_cast<float>(count) * static_cast<float>(index);
}

void TimeFairy::OnHide(bool isShutdown, const std::any& userData) {
    GameEntity::OnHide(isShutdown, userData);
}

} // namespace game
