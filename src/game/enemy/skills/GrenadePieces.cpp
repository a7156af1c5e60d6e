/*
 * Gives enemies a thrown grenade and a straight projectile, and feeds a behaviour tree the
 * grenade's numbers. The tree action writes its constants and a child object of the caster into
 * shared variables. Both projectiles follow the entity life cycle: init caches components, show
 * checks the typed record and resets the state of the flight, and update does the rest. The bomb
 * goes through flight, blast and delayed damage, with IsBoom and m_FlyTimer marking the stage,
 * while the flyer moves itself and deals its damage from the trigger callback. Shown without its
 * record, either one hides at once.
 */
#include "game/enemy/skills/GrenadePieces.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CustomExtension.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/TargetableObject.h"

namespace game {

// ---------------------------------------------------------------- the grenade's variables

void SetSkillGrenadeByEnemy::Describe(bt::FieldBinder& b) {
    b.Shared("StartPoint", StartPoint);
    b.Shared("FindRadius", FindRadius);
    b.Shared("TargetNumber", TargetNumber);
    b.Shared("AttackDamage", AttackDamage);
    b.Shared("BombRange", BombRange);
    b.Shared("TargetLayer", TargetLayer);
}

void SetSkillGrenadeByEnemy::OnStart() {
    engine::GameObject* owner = Owner();
    enemyData = owner != nullptr ? owner->GetComponent<Enemy>() : nullptr;
}

// Everything is written in one update, so this action does not answer Running. It fails only when
// the owner has no Enemy; a missing child leaves StartPoint as an empty reference and still
// succeeds, so a task that reads it has to cope with null.
bt::Status SetSkillGrenadeByEnemy::OnUpdate() {
    if (enemyData == nullptr) return bt::Status::Failure;
    engine::Transform* hand = CustomExtension::FindChildByName(&enemyData->CachedTransform(), "Bip001");
    StartPoint.SetValue(hand != nullptr ? engine::Ref<engine::GameObject>(&hand->GetGameObject())
                                        : engine::Ref<engine::GameObject>{});
    FindRadius.SetValue(GrenadeFindRadius);
    TargetNumber.SetValue(GrenadeTargetNumber);
    AttackDamage.SetValue(GrenadeDamage);
    BombRange.SetValue(GrenadeBombRange);
    TargetLayer.SetValue(Constant::Layer::PlayerLayerMask());
    return bt::Status::Success;
}

void RegisterGrenadePieces(bt::TaskRegistry& tasks) {
    tasks.Register<SetSkillGrenadeByEnemy>("GameMain.SetSkillGrenadeByEnemy");
}

// ---------------------------------------------------------------- the bomb

void SkillBomb::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    m_TrailRenderer = GetGameObject().FindInChildren<engine::TrailRenderer>(true);
    m_Rigibody = GetGameObject().GetComponent<engine::RigidBody>();
}

void SkillBomb::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<SkillBombData>(userData);
    if (!m_Data) {
        fw::Log::Error("Bomb {0}: it was shown without a bomb record; it hides.", Id());
        HideSelf();
        return;
    }
    SetName("Bomb" + std::to_string(Id()));
    if (m_TrailRenderer != nullptr) m_TrailRenderer->SetEnabled(false);
    CachedTransform().SetEulerAngles(m_Data->Direction);
    if (m_Rigibody != nullptr) {
        // A flight of no time is thrown as one of a second rather than with an endless speed.
        const float duration = m_Data->FlyDuration > 0.f ? m_Data->FlyDuration : 1.f;
        // The speed covers the line to EndPos in half of duration, plus 3 upwards. With EndPos 10
        // units away and a FlyDuration of 2 that is 10 / 2 * 2 = 10 units a second; a FlyDuration
        // of 0 gives 10 / 1 * 2 = 20.
        m_Rigibody->SetVelocity((m_Data->EndPos - m_Data->StartPos) / duration * 2.f +
                                engine::Vector3(0.f, 3.f, 0.f));
    }
    // The stage has to be reset on each show: an IsBoom left true from an earlier one would skip
    // the flight and go straight to the damage timer.
    m_FlyTimer = 0.f;
    IsBoom = false;
    m_BombRange = m_Data->BombRange;
    StartRoutine(TrailOn());
}

// OnShow turns the trail off and this routine turns it on again 0.02 seconds later, so the trail
// does not draw the bomb being put in place and turned.
engine::Routine SkillBomb::TrailOn() {
    co_await engine::WaitSeconds{0.02f};
    if (m_TrailRenderer != nullptr) m_TrailRenderer->SetEnabled(true);
}

void SkillBomb::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_Data || !Visible()) return;
    if (!IsBoom) {
        // Height alone ends the flight; FlyDuration only shapes the throw.
        if (CachedTransform().Position().y >= BlastHeight) return;
        IsBoom = true;
        Boom();
        if (fw::SoundComponent* sound = GameEntry::Sound())
            SoundExtension::PlayGameSoundRandom(*sound, {10035, 10036, 10037});
        return;
    }
    // The blast update returns before reaching this line, so counting starts on the next one. At
    // 0.06 seconds a frame the timer reads 0.06, 0.12, 0.18 and 0.24, and the damage falls on the
    // fourth update after the blast.
    m_FlyTimer += elapse;
    if (m_FlyTimer > DamageDelay) {
        BoomAttack();
        HideSelf();
    }
}

// Shows the effect and pushes rigid bodies of the surroundings; the damage is left to BoomAttack
// after the delay. The effect sits at height 0.1 whatever the bomb's own height, while the push is
// centred on the bomb.
void SkillBomb::Boom() {
    const engine::Vector3 at = CachedTransform().Position();
    EffectManager::Instance().AddGameEffect(BlastEffectId, 6.f, engine::Vector3(at.x, 0.1f, at.z), 1.f);
    for (engine::GameObject* object : PhysicsUtility::FindNearestGameObjectList(
             at, 0.f, m_BombRange, 0.f, static_cast<uint32_t>(Constant::Layer::EnvRigidbodyMask())))
        if (auto* body = object != nullptr ? object->GetComponent<engine::RigidBody>() : nullptr)
            body->AddExplosionForce(BlastForce, at, m_BombRange);
}

// The comparison is strict, so exactly 3 already counts as far. A Damage of 25 gives 25 at 2.9 and
// 12 at 3, as the cast drops the fraction. Without a record the answer is 0.
int SkillBomb::GetDamageByGoDistance(float distance) const {
    const int damage = m_Data ? m_Data->Damage : 0;
    return distance < NearDistance ? damage : static_cast<int>(static_cast<float>(damage) * 0.5f);
}

// Null entries and objects without an Enemy component are dropped, so the caller can use each
// pointer unchecked. The pointers are borrowed and meant for use at once.
std::vector<Enemy*> SkillBomb::FindBeBombedThings() const {
    std::vector<Enemy*> things;
    for (engine::GameObject* object :
         PhysicsUtility::FindNearestGameObjectList(CachedTransform().Position(), 0.f, m_BombRange, 0.f,
                                                   static_cast<uint32_t>(Constant::Layer::BeBombLayerMask())))
        if (auto* thing = object != nullptr ? object->GetComponent<Enemy>() : nullptr)
            things.push_back(thing);
    return things;
}

void SkillBomb::BoomAttack() {
    if (!m_Data) return;
    const engine::Vector3 at = CachedTransform().Position();
    for (Enemy* thing : FindBeBombedThings()) {
        // Each enemy gets a new DamageInfo and a new buff list, because the damage depends on its
        // own distance and a change made to one record must not reach the next enemy.
        auto damage = std::make_shared<DamageInfo>(m_Data->AttackObject.Get());
        damage->Damage =
            GetDamageByGoDistance(engine::Vector3::Distance(thing->CachedTransform().Position(), at));
        damage->HitEffectId = 0;
        damage->DamageType = DamageType::BOOM;
        damage->attackObjPos = at;
        damage->BoomRaduis = m_BombRange;
        damage->BoomNearFarRatio = 0.7f;
        damage->BackDis = m_Data->BackDis;
        damage->BuffList = std::make_shared<BuffDataList>(m_Data->BuffList);
        if (dynamic_cast<NormalEnemy*>(thing) != nullptr)
            thing->ApplyDamage(damage);
        else
            thing->BeBomb(damage);
    }
    // Scene objects take ObsDamage in one call after the enemies; GetDamageByGoDistance is not
    // applied to it here.
    SkillUtility::InjureSceneObject(m_Data->ObsDamage, at, m_BombRange);
}

// ---------------------------------------------------------------- the straight flyer

void SkillStraightFly::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    m_TrailRenderers = GetGameObject().FindAllInChildren<engine::TrailRenderer>(true);
}

void SkillStraightFly::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<SkillStraightFlyData>(userData);
    if (!m_Data) {
        fw::Log::Error("Straight flyer {0}: it was shown without a flyer record; it hides.", Id());
        HideSelf();
        return;
    }
    SetName("StraightFly" + std::to_string(Id()));
    m_FlyTimer = 0.f;
    engine::Transform& transform = CachedTransform();
    // The rotation has to be set before Forward is read, since the flight direction is derived
    // from it. The result replaces any FlyDirection the record came with.
    transform.SetEulerAngles({0.f, m_Data->Angle, 0.f});
    m_Data->FlyDirection = transform.Forward();
    transform.SetPosition(m_Data->StartPos);
    m_FlySpeed = 1.f;
}

void SkillStraightFly::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_Data || !Visible()) return;
    m_FlyTimer += elapse;
    // Time is checked before the step, so the update that runs out of time hides without moving.
    // With a FlyTime of 0.25 and updates of 0.1 seconds, the flyer makes two steps and hides on
    // the third update.
    if (m_FlyTimer > m_Data->FlyTime) {
        HideSelf();
        return;
    }
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(transform.Position() + m_Data->FlyDirection.Normalized() * m_FlySpeed);
}

void SkillStraightFly::OnTriggerEnter(engine::Collider& other) {
    if (!m_Data || !Visible()) return;
    engine::GameObject& object = other.GetGameObject();
    // The two layer tests are independent: an object on both masks sets off the damage to scene
    // objects within 1 and is also hit as a target.
    if (Constant::Layer::IsInLayerMask(object.Layer(), Constant::Layer::BeInjureLayerMask()) &&
        m_Data->DamageInfo)
        SkillUtility::InjureSceneObject(m_Data->DamageInfo->ObsDamageValue, CachedTransform().Position(),
                                        1.f);
    if (m_Data && Constant::Layer::IsInLayerMask(object.Layer(), m_Data->TargetLayer)) HitTarget(object);
}

void SkillStraightFly::HitTarget(engine::GameObject& object) {
    if (!m_Data || !m_Data->DamageInfo) return;
    TargetableObject* target = object.GetComponent<Enemy>();
    if (target == nullptr) target = object.GetComponent<TargetableObject>();
    if (target == nullptr) return;
    // The local copy keeps the record alive even if ApplyDamage leads to m_Data being dropped.
    // Targets share one DamageInfo, so the count carries over between hits: 3 allows three hits,
    // while 1 or 0 ends the flight at the first.
    const std::shared_ptr<SkillStraightFlyData> data = m_Data;
    target->ApplyDamage(data->DamageInfo);
    data->DamageInfo->PenetrateNumber = std::max(0, data->DamageInfo->PenetrateNumber - 1);
    if (data->DamageInfo->PenetrateNumber == 0) HideSelf();
}

void SkillStraightFly::OnHide(bool isShutdown, const std::any& userData) {
    SceneEntity::OnHide(isShutdown, userData);
    // Drops the points of this flight so that a later show does not start with an old streak.
    for (engine::TrailRenderer* trail : m_TrailRenderers)
        if (trail != nullptr) trail->Clear();
}

} // namespace game
