/*
 * Moves bombs by flight, throw or chase and blows them up on contact or at the end of their life.
 * The paths meet in BombInPosition, which plays the blast, hits the targets around, injures
 * obstacles, leaves a residue and ends the bomb; derived classes replace single steps of it.
 * m_Exploded allows one blast a show. Thrown bombs are moved by physics with contacts ignored,
 * until landing or activation turns them into resting triggers. Delays run as routines, and the
 * record in m_BulletData can be gone after a hit, so it is tested again.
 */
#include "game/skills/bullets/BombBullets.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/EnemyType.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/TargetableObject.h"
#include "game/skills/ResidueBase.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

// The ground is the plane at height 0.
engine::Vector3 Ground(const engine::Vector3& at) {
    return {at.x, 0.f, at.z};
}

// Subscribing and unsubscribing both build their handler here, so that the two match.
fw::EventHandler ClearHandler(BombBulletBase* bomb) {
    return fw::EventHandler::Of(bomb, &BombBulletBase::OnUINotify);
}

} // namespace

// ---------------------------------------------------------------- the shared explosion

void BombBulletBase::OnShow(const std::any& userData) {
    BulletBase::OnShow(userData);
    // The record can come out null; the derived shows test it before they use it.
    m_BulletData = EntityDataAs<BulletNormalData>(userData);
    m_LifeTimer = 0.f;
    m_Exploded = false;
}

void BombBulletBase::OnHide(bool isShutdown, const std::any& userData) {
    // Unsubscribes only what ListenForClear subscribed; the flag keeps the two in pairs, also for
    // bombs that never listen.
    if (m_Listening) {
        UnsubscribeGameEvent(UINotifyEventArgs::EventId(), ClearHandler(this));
        m_Listening = false;
    }
    BulletBase::OnHide(isShutdown, userData);
}

void BombBulletBase::ListenForClear() {
    if (m_Listening) return;
    SubscribeGameEvent(UINotifyEventArgs::EventId(), ClearHandler(this));
    m_Listening = true;
}

void BombBulletBase::OnUINotify(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& notify = static_cast<const UINotifyEventArgs&>(e);
    // When the battle is cleared the bomb goes without blast, damage or residue.
    if (notify.NotifyType == UINotifyType::ClearBattle && Visible()) HideSelf();
}

// Needs a record. An id of 0 or below means no sound or no effect, each independently of the
// other.
void BombBulletBase::PlayBlast(const engine::Vector3& point, float effectLife, float effectScale) {
    if (m_BulletData->BombSoundId > 0) bulletparts::PlayGameSound(m_BulletData->BombSoundId);
    if (m_BulletData->BombEffectId > 0)
        EffectManager::Instance().AddGameEffect(m_BulletData->BombEffectId, effectLife, point, effectScale);
}

void BombBulletBase::HitAround(const engine::Vector3& point) {
    const std::vector<engine::GameObject*> found = PhysicsUtility::FindNearestGameObjectList(
        point, 0.f, m_BulletData->BombRange, 0.f, static_cast<uint32_t>(m_BulletData->TargetMask));
    for (engine::GameObject* object : found) {
        auto* target = object != nullptr ? object->GetComponent<TargetableObject>() : nullptr;
        if (target == nullptr || !target->IsActive() || target->IsDead()) continue;
        HitTargetableObject(target, m_BulletData->Damage);
        // A hit can run code that takes the record away; the loop reads it for each target, so it
        // has to stop then.
        if (!m_BulletData) return;
    }
}

void BombBulletBase::InjureObstacles() {
    // Measured from the bomb's own position, which can differ from the blast point when that is
    // the touched object's.
    if (m_BulletData->Damage)
        SkillUtility::InjureSceneObject(m_BulletData->Damage->ObsDamageValue, CachedTransform().Position(),
                                        m_BulletData->BombRange);
}

void BombBulletBase::LeaveResidue() {
    if (m_BulletData->ResidueId <= 0) return;
    std::shared_ptr<ResidueBaseData> residue;
    // Building the residue from its id can throw. The error is logged and the blast carries on to
    // its end without a residue.
    try {
        residue = std::make_shared<ResidueBaseData>(m_BulletData->ResidueId);
    } catch (const std::exception& e) {
        fw::Log::Error("Bomb {0}: {1} No residue is left.", Id(), e.what());
        return;
    }
    residue->Position = Ground(CachedTransform().Position());
    residue->Scale = {1.f, 1.f, 1.f};
    // The residue looks for monsters, whatever mask the bomb itself used.
    residue->TargetLayer = Constant::Layer::MonsterLayerMask();
    if (m_BulletData->Damage)
        if (TargetableObject* attacker = m_BulletData->Damage->Attacker()) {
            residue->AttackObject = fw::EntityHandle<TargetableObject>(attacker);
            residue->AttackData = attacker->GetObjectData();
        }
    EntityExtension::Show<ResidueBase>(EntityShow::ShowGameResidue, residue);
}

void BombBulletBase::BombInPosition(const engine::Vector3& point) {
    if (m_Exploded || !m_BulletData) return;
    // Set before anything is hit, so that a contact or a call arising from the hits cannot start a
    // second blast.
    m_Exploded = true;
    PlayBlast(point, BombEffectLife, 1.f);
    HitAround(point);
    // HitAround may have returned because the record is gone; the steps below read it.
    if (!m_BulletData) return;
    InjureObstacles();
    LeaveResidue();
    EndAfterBlast();
}

// ---------------------------------------------------------------- BulletBomb

void BulletBomb::OnShow(const std::any& userData) {
    BombBulletBase::OnShow(userData);
    isHited = false;
    isFollowing = false;
    m_Turn = {};
    SetName("BulletNormal" + std::to_string(Id()));
    if (!m_BulletData) {
        fw::Log::Error("Bomb {0}: it was shown without a bullet record; it hides.", Id());
        HideSelf();
        return;
    }
    m_EulerAngles = {0.f, m_BulletData->Angle, 0.f};
    CachedTransform().SetEulerAngles(m_EulerAngles);
    m_InitPos = CachedTransform().Position();
    // Distances are compared as squares, which saves the root: a limit of 10 is kept as 100.
    m_SqrMaxDis = m_BulletData->MaxFlyDistance * m_BulletData->MaxFlyDistance;
    m_SqrFollowDistance = m_BulletData->FollowDistance * m_BulletData->FollowDistance;
    if (m_BulletData->Damage) m_BulletData->Damage->HitEffectId = m_BulletData->HitEffectId;
    if (!CachedTransform().Children().empty()) {
        engine::GameObject& first = CachedTransform().Children().front()->GetGameObject();
        // The first child is remembered in the record so that EndAfterBlast can switch it off. It
        // is switched on here because an earlier show may have left it off.
        m_BulletData->HitedHideObject = &first;
        first.SetActive(true);
    }
}

void BulletBomb::OnUpdate(float elapse, float realElapse) {
    BombBulletBase::OnUpdate(elapse, realElapse);
    // isHited holds between the blast and the hide, when the bomb is still shown but must not move
    // or explode.
    if (!m_BulletData || isHited || !Visible()) return;
    engine::Transform& transform = CachedTransform();
    m_LifeTimer += elapse;
    if (m_LifeTimer > m_BulletData->LifeTime) {
        BombInPosition(transform.Position());
        return;
    }
    // Speed is the length of one update's step and isn't multiplied by elapse: at 0.2, ten updates
    // move the bomb 2 units.
    transform.SetPosition(transform.Position() + transform.Forward().Normalized() * m_BulletData->Speed);
    // A MaxFlyDistance of 0 means no limit; the life time still ends the flight.
    if (m_BulletData->MaxFlyDistance > 0.f &&
        engine::Vector3::SqrMagnitude(transform.Position() - m_InitPos) > m_SqrMaxDis) {
        BombInPosition(transform.Position());
        return;
    }
    if (m_BulletData->FollowDistance != 0.f) FollowTarget();
}

void BulletBomb::OnTriggerEnter(engine::Collider& other) {
    if (!m_BulletData || isHited || !Visible()) return;
    engine::GameObject& object = other.GetGameObject();
    if (Constant::Layer::IsInLayerMask(object.Layer(), m_BulletData->TargetMask))
        BombInPosition(object.GetTransform().Position());
}

// Has two states. Until the target is closer than FollowDistance the bomb flies straight; then it
// starts a smooth turn and from the next update also faces the target directly. Without a target
// it keeps its heading, and a target that dies ends the following.
void BulletBomb::FollowTarget() {
    TargetableObject* target = m_BulletData ? m_BulletData->Target.Get() : nullptr;
    if (target == nullptr) return;
    m_TargetPos = target->CachedTransform().Position() + engine::Vector3(0.f, TargetLift, 0.f);
    engine::Transform& transform = CachedTransform();
    if (isFollowing) {
        if (target->IsDead()) {
            StopRoutine(m_Turn);
            m_Turn = {};
            isFollowing = false;
            return;
        }
        const engine::Vector3 before = transform.Forward();
        transform.LookAt(m_TargetPos);
        // Once a single update swings the heading by more than 20 degrees, the smooth turn is
        // stopped and only the direct facing is left.
        if (engine::Vector3::Angle(before, transform.Forward()) > 20.f && static_cast<bool>(m_Turn)) {
            StopRoutine(m_Turn);
            m_Turn = {};
        }
        return;
    }
    if (target->IsDead()) return;
    // Taken from the target's own position without the lift, and strictly closer: with a
    // FollowDistance of 5, a target exactly 5 away isn't followed yet.
    if (engine::Vector3::SqrMagnitude(target->CachedTransform().Position() - transform.Position()) <
        m_SqrFollowDistance) {
        m_Turn = StartRoutine(CustomExtension::SmoothLookAtAroundY(transform, m_TargetPos, 3.f));
        isFollowing = true;
    }
}

void BulletBomb::BombInPosition(const engine::Vector3& point) {
    // HideLater clears isHited before hiding; from then until the next show m_Exploded still
    // refuses a second blast.
    if (isHited) return;
    BombBulletBase::BombInPosition(point);
}

void BulletBomb::HitAround(const engine::Vector3& point) {
    // Null for an ordinary bomb, which then only hits and sticks no rings.
    auto* data = dynamic_cast<Bullet1011SuperlBombData*>(m_BulletData.get());
    const std::vector<engine::GameObject*> found = PhysicsUtility::FindNearestGameObjectList(
        point, 0.f, m_BulletData->BombRange, 0.f, static_cast<uint32_t>(m_BulletData->TargetMask));
    // Keeps the record alive while hits run. It is put back after the loop, so that the rest of
    // the blast finds it even if a hit cleared the member.
    const std::shared_ptr<BulletNormalData> keep = m_BulletData;
    for (engine::GameObject* object : found) {
        // The collider may sit on a child of the target, so the parents are searched too.
        auto* target = object != nullptr ? object->FindInParents<TargetableObject>() : nullptr;
        if (target == nullptr || target->IsDead()) continue;
        // A target in the air or not selectable takes no damage here, yet it can still get a ring
        // below if it is alive.
        if (target->IsActive() && !target->IsInAir && target->IsCanSelected)
            HitTargetableObject(target, keep->Damage);
        if (data == nullptr || target->IsDead() || data->MaxBombEnemy <= 0) continue;
        // The ring: the residue row's sticky bomb, stuck to the target.
        std::shared_ptr<ResidueBaseData> ring;
        try {
            ring = std::make_shared<ResidueBaseData>(RingResidueId);
        } catch (const std::exception& e) {
            fw::Log::Error("Bomb {0}: {1} No ring is stuck.", Id(), e.what());
            // A ring that can't be built isn't counted, so the next target may get it.
            continue;
        }
        ring->ParentEntity = fw::EntityHandle<GameEntity>(target);
        ring->ParentTransform = &target->CachedTransform();
        ring->IsResetPositionAndRotation = true;
        ring->Position = target->CachedTransform().Position();
        ring->DamageRange = data->BombRadius;
        ring->OtherDamageValue = data->BombDamadge;
        ring->TargetLayer = Constant::Layer::MonsterLayerMask();
        ring->ApplyDamageObjectTypes = {
            static_cast<int>(EnemyType::NORMAL), static_cast<int>(EnemyType::SPECIAL),
            static_cast<int>(EnemyType::ELITE), static_cast<int>(EnemyType::BOSS)};
        if (keep->Damage)
            if (TargetableObject* attacker = keep->Damage->Attacker()) {
                ring->AttackObject = fw::EntityHandle<TargetableObject>(attacker);
                ring->AttackData = attacker->GetObjectData();
            }
        EntityExtension::Show<Role1011SuperBombResidue>(EntityShow::ShowGameResidue, ring);
        // Counted down in the record itself, where LeaveResidue reads it. With 2 rings and 5
        // living targets the first two in the list get one.
        --data->MaxBombEnemy;
    }
    m_BulletData = keep;
}

void BulletBomb::LeaveResidue() {
    // Only a bomb that still had rings to give leaves its residue.
    auto* data = dynamic_cast<Bullet1011SuperlBombData*>(m_BulletData.get());
    // Runs after HitAround has counted. Of 2 rings, one living target leaves 1 and the residue is
    // laid; two targets leave 0 and it isn't. An ordinary bomb has no rings and follows the base
    // rule.
    if (data == nullptr || data->MaxBombEnemy > 0) BombBulletBase::LeaveResidue();
}

void BulletBomb::EndAfterBlast() {
    // Stops movement and contacts at once, while the bomb stays shown without its first child
    // until HideDelay is over.
    isHited = true;
    if (m_BulletData)
        if (engine::GameObject* part = m_BulletData->HitedHideObject.Get()) part->SetActive(false);
    StartRoutine(HideLater());
}

engine::Routine BulletBomb::HideLater() {
    co_await engine::WaitSeconds{HideDelay};
    isHited = false;
    HideSelf();
}

// ---------------------------------------------------------------- the cake bomb's particles

void CakeBombControl::OnParticleHit(engine::GameObject& other) {
    bulletparts::PlayGameSound(HitSoundId);
    auto* enemy = other.GetComponent<Enemy>();
    // The sound has already played by now, so it is heard for hits on things that aren't enemies
    // as well.
    if (enemy == nullptr || enemy->IsDead() || !enemy->IsActive() || !data || !data->Damage) return;
    enemy->ApplyDamage(data->Damage);
}

// ---------------------------------------------------------------- thrown bombs

void ThrownBomb::OnInit(const std::any& userData) {
    BombBulletBase::OnInit(userData);
    // Either component may be missing on the object, which is why later uses test the pointers.
    m_Rigibody = GetGameObject().GetComponent<engine::RigidBody>();
    collider = GetGameObject().GetComponent<engine::Collider>();
}

// Runs the shared show and launches the body. Without a record it hides the bomb and returns
// nothing to tell so; the caller must test m_BulletData before going on.
void ThrownBomb::Throw(const std::any& userData, float k, float u) {
    BombBulletBase::OnShow(userData);
    // Contacts are ignored until landing or activation sets this.
    isActive = false;
    if (!m_BulletData) {
        fw::Log::Error("Bomb {0}: it was shown without a bullet record; it hides.", Id());
        HideSelf();
        return;
    }
    m_targetPos = m_BulletData->TargetPosition;
    CachedTransform().SetEulerAngles({0.f, m_BulletData->Angle, 0.f});
    if (m_BulletData->Damage) m_BulletData->Damage->HitEffectId = m_BulletData->HitEffectId;
    if (m_Rigibody != nullptr) {
        m_Rigibody->SetKinematic(false);
        m_Rigibody->SetUseGravity(true);
        // k scales the way from start to target into a velocity and u is added upwards. From (0,
        // 1, 0) to (4, 0, 8) with k 0.5 and u 6 the velocity is (2, 5.5, 4).
        m_Rigibody->SetVelocity((m_BulletData->TargetPosition - m_BulletData->Position) * k +
                                engine::Vector3(0.f, u, 0.f));
    }
}

// Ends the physical flight: the body no longer falls or gets pushed, and the collider reports
// contacts as a trigger. It is also enabled, because some bombs fly with it off.
void ThrownBomb::Settle() {
    if (m_Rigibody != nullptr) {
        m_Rigibody->SetKinematic(true);
        m_Rigibody->SetUseGravity(false);
        m_Rigibody->SetVelocity({});
    }
    if (collider != nullptr) {
        collider->SetEnabled(true);
        collider->SetIsTrigger(true);
    }
}

engine::Vector3 ThrownBomb::ContactPoint(engine::Collider& other) const {
    (void)other;
    // By default the bomb explodes where it is; a derived class may choose the touched object.
    return CachedTransform().Position();
}

void ThrownBomb::OnTriggerEnter(engine::Collider& other) {
    if (!isActive || !m_BulletData || m_Exploded || !Visible()) return;
    if (Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), m_BulletData->TargetMask))
        BombInPosition(ContactPoint(other));
}

void CakeBomb::OnShow(const std::any& userData) {
    Throw(userData, ThrowScale, ThrowLift);
    if (!m_BulletData) return;
    SetName("CakeBomb" + std::to_string(Id()));
    // Off during the flight, so the bomb passes over whatever is in its way; Settle turns it on at
    // landing.
    if (collider != nullptr) collider->SetEnabled(false);
    ListenForClear();
}

void CakeBomb::OnUpdate(float elapse, float realElapse) {
    ThrownBomb::OnUpdate(elapse, realElapse);
    if (!m_BulletData || m_Exploded || !Visible()) return;
    // Landing is told by height alone. Setting isActive makes this run once a show.
    if (!isActive && CachedTransform().Position().y < LandHeight) {
        isActive = true;
        Settle();
    }
    m_LifeTimer += elapse;
    if (m_LifeTimer > m_BulletData->LifeTime) {
        m_LifeTimer = 0.f;
        BombInPosition(CachedTransform().Position());
        // Hides in the same update unless the end of the blast has already done so.
        if (Visible()) HideSelf();
    }
}

// ---------------------------------------------------------------- ball and soldier bombs

void SoldierBombControl::OnCreate() {
    engine::Transform* root = &GetGameObject().GetTransform();
    auto child = [root](std::string_view name) -> engine::Ref<engine::GameObject> {
        // A child that isn't found gives an empty reference, so its users have to test it.
        engine::Transform* found = CustomExtension::FindChildByName(root, name);
        return found != nullptr ? engine::Ref<engine::GameObject>(&found->GetGameObject())
                                : engine::Ref<engine::GameObject>{};
    };
    m_ThrowFX = child("ThrowFX");
    m_ActiveFX = child("ActiveFX");
    m_MoveFX = child("MoveFX");
    trailRenderer = GetGameObject().FindInChildren<engine::TrailRenderer>(true);
}

Enemy* RunningBomb::Target() const {
    return target.Get();
}

void RunningBomb::OnInit(const std::any& userData) {
    ThrownBomb::OnInit(userData);
    m_SoldierBombControl = GetGameObject().FindInChildren<SoldierBombControl>(true);
    animator = GetGameObject().FindInChildren<engine::Animator>(true);
}

void RunningBomb::Activate() {
    // Must be set before the search starts, since the routine's loop runs only while it is true.
    isActive = true;
    Settle();
    m_Search = StartRoutine(Search());
}

void RunningBomb::FindTarget() {
    // Cleared first, so that with no manager or nobody near the bomb has no target instead of the
    // old one.
    target = {};
    IBattleEnemyManager* enemies = EnemyBattleContext::Current().BattleEnemyManager();
    if (enemies == nullptr) return;
    const engine::Vector3 at = CachedTransform().Position();
    std::vector<Enemy*> near;
    for (Enemy* enemy : enemies->GetEnemyBySight(at, SearchRadius))
        if (enemy != nullptr && enemy->IsActive() && enemy->IsCanSelected) near.push_back(enemy);
    // Only the front is used, the nearest by squared distance; the stable sort leaves equally near
    // enemies in the order they were found.
    std::stable_sort(near.begin(), near.end(), [&at](Enemy* a, Enemy* b) {
        return engine::Vector3::SqrMagnitude(a->CachedTransform().Position() - at) <
               engine::Vector3::SqrMagnitude(b->CachedTransform().Position() - at);
    });
    if (!near.empty()) target = fw::EntityHandle<Enemy>(near.front());
}

engine::Routine RunningBomb::Search() {
    // The target is chosen afresh each round, so the bomb can switch to a nearer enemy. The pause
    // is asked for again every time, and clearing isActive ends the loop.
    while (isActive) {
        FindTarget();
        co_await engine::WaitSeconds{SearchPause()};
    }
}

engine::Routine RunningBomb::TrailFade() {
    trailValue = TrailStart;
    WriteTrail(trailValue);
    co_await engine::WaitSeconds{0.7f};
    while (trailValue > TrailFloor) {
        // The floor stops the last step from going below it. Were the start 1, the step 0.3 and
        // the floor 0, the values would be 0.7, 0.4, 0.1 and 0.
        trailValue = std::max(TrailFloor, trailValue - TrailStep);
        WriteTrail(trailValue);
        co_await engine::WaitSeconds{0.1f};
    }
    co_await engine::WaitSeconds{0.3f};
    if (m_SoldierBombControl != nullptr)
        if (engine::GameObject* fx = m_SoldierBombControl->m_ThrowFX.Get()) fx->SetActive(false);
}

void RunningBomb::OnUpdate(float elapse, float realElapse) {
    ThrownBomb::OnUpdate(elapse, realElapse);
    if (!m_BulletData || m_Exploded || !Visible()) return;
    m_LifeTimer += elapse;
    // Life is counted from the throw, so a bomb may explode before it ever activates.
    if (m_LifeTimer > m_BulletData->LifeTime) {
        BombInPosition(CachedTransform().Position());
        return;
    }
    if (!isActive) {
        // Its solid collider rests on the ground until it activates.
        engine::Transform& transform = CachedTransform();
        // The kinematic test makes this run once: the body is stopped and set on height 0, then
        // waits there for its activation.
        if (transform.Position().y <= 0.f && m_Rigibody != nullptr && !m_Rigibody->Kinematic()) {
            m_Rigibody->SetKinematic(true);
            m_Rigibody->SetVelocity({});
            transform.SetPosition(Ground(transform.Position()));
        }
        return;
    }
    Enemy* chased = target.Get();
    if (chased != nullptr && chased->IsActive() && !chased->IsDead()) {
        // m_Running marks the change, so the run effects and animation start once and not in every
        // update of the chase.
        if (!m_Running) {
            m_Running = true;
            movingToTarget = true;
            if (m_SoldierBombControl != nullptr) m_SoldierBombControl->MoveSolider();
            OnStartRunning();
        }
        engine::Transform& transform = CachedTransform();
        const engine::Vector3 at = chased->CachedTransform().Position();
        // Looks at the target's place at the bomb's own height, which keeps the run level when the
        // enemy is taller or lower.
        transform.LookAt(engine::Vector3(at.x, transform.Position().y, at.z));
        transform.SetPosition(transform.Position() + transform.Forward().Normalized() * m_BulletData->Speed);
    } else if (m_Running) {
        m_Running = false;
        movingToTarget = false;
        OnStopRunning();
    }
}

// Resets the chase, throws the bomb and starts its trail. False means that there was no record and
// the bomb has hidden itself; the caller must then start no routines.
bool RunningBomb::ShowThrown(const std::any& userData, const char* name, float scale, float lift) {
    m_Running = false;
    movingToTarget = false;
    target = {};
    Throw(userData, scale, lift);
    if (!m_BulletData) return false;
    SetName(name + std::to_string(Id()));
    m_InitPos = CachedTransform().Position();
    if (collider != nullptr) {
        collider->SetEnabled(true);
        // Solid for the flight, so that it can rest on the ground; an earlier show's Settle left
        // it a trigger.
        collider->SetIsTrigger(false);
    }
    if (animator != nullptr) animator->SetEnabled(false);
    if (m_SoldierBombControl != nullptr) m_SoldierBombControl->ThrowSolider();
    StartRoutine(TrailFade());
    return true;
}

void BallBomb::OnShow(const std::any& userData) {
    if (!ShowThrown(userData, "BallBomb", ThrowScale, ThrowLift)) return;
    StartRoutine(Activation());
}

// The activation look comes first; only after the second wait does the animator run and the bomb
// start to search and react to contacts.
engine::Routine BallBomb::Activation() {
    co_await engine::WaitSeconds{HookDelay};
    if (m_SoldierBombControl != nullptr) m_SoldierBombControl->ActiveSolider();
    co_await engine::WaitSeconds{ActiveDelay};
    if (animator != nullptr) animator->SetEnabled(true);
    Activate();
}

float BallBomb::SearchPause() const {
    // Gives a pause in tenths of a second: a draw of 4 waits 0.4 s.
    return static_cast<float>(CommonUtility::GetMathRandomLR(3, 9)) / 10.f;
}

void BallBomb::WriteTrail(float value) {
    if (m_SoldierBombControl != nullptr && m_SoldierBombControl->trailRenderer != nullptr)
        m_SoldierBombControl->trailRenderer->material().SetFloat("_DissolveInt", value);
}

engine::Vector3 BallBomb::ContactPoint(engine::Collider& other) const {
    // This bomb explodes at the thing it touched instead of at its own place.
    return other.GetGameObject().GetTransform().Position();
}

void SoldierBomb::OnInit(const std::any& userData) {
    RunningBomb::OnInit(userData);
    ClearFlags();
}

void SoldierBomb::ClearFlags() {
    if (animator == nullptr) return;
    animator->SetBool("IsPack", false);
    animator->SetBool("IsMove", false);
}

void SoldierBomb::ActiveAnimator(bool on) {
    if (animator != nullptr) animator->SetEnabled(on);
}

void SoldierBomb::OnShow(const std::any& userData) {
    if (!ShowThrown(userData, "SoldierBomb", ThrowScale, ThrowLift)) return;
    StartRoutine(Activation());
    // After ShowThrown has succeeded, so a bomb without a record never subscribes.
    ListenForClear();
}

engine::Routine SoldierBomb::Activation() {
    co_await engine::WaitSeconds{HookDelay};
    if (m_SoldierBombControl != nullptr) m_SoldierBombControl->ActiveSolider();
    if (animator != nullptr) {
        animator->SetEnabled(true);
        animator->SetBool("IsPack", true);
    }
    // The record is tested after the first wait because it may be gone by then. A delay of 1 with
    // an UnpackTime of 0.5 would wait 1.5 s; without a record only UnpackTime counts.
    co_await engine::WaitSeconds{m_BulletData ? m_BulletData->ActiveDelay + UnpackTime : UnpackTime};
    Activate();
}

float SoldierBomb::SearchPause() const {
    const float draw = engine::Random::Range(0.3f, 1.f) * 10.f;
    // Cuts the draw down to whole tenths: 0.57 becomes 5.7, then 5, and the pause is 0.5 s.
    return std::trunc(draw) / 10.f;
}

void SoldierBomb::OnStartRunning() {
    if (animator != nullptr) animator->SetBool("IsMove", true);
}

void SoldierBomb::OnStopRunning() {
    if (animator != nullptr) animator->SetBool("IsMove", false);
}

void SoldierBomb::EndAfterBlast() {
    // Ends the search both ways: the loop condition fails and the waiting routine is stopped, so
    // no new target is picked while the bomb waits to hide.
    isActive = false;
    StopRoutine(m_Search);
    m_Search = {};
    ClearFlags();
    StartRoutine(HideLater());
}

engine::Routine SoldierBomb::HideLater() {
    co_await engine::WaitSeconds{HideDelay};
    HideSelf();
}

void SoldierBomb::OnHide(bool isShutdown, const std::any& userData) {
    // Also needed here, since a bomb hidden by the clearing of the battle never went through
    // EndAfterBlast.
    ClearFlags();
    RunningBomb::OnHide(isShutdown, userData);
}

// ---------------------------------------------------------------- the cube bomb

void Bomb::OnInit(const std::any& userData) {
    BombBulletBase::OnInit(userData);
    m_Rigibody = GetGameObject().GetComponent<engine::RigidBody>();
    collider = GetGameObject().GetComponent<engine::Collider>();
}

void Bomb::OnShow(const std::any& userData) {
    BombBulletBase::OnShow(userData);
    isActive = false;
    m_Fusing = false;
    if (!m_BulletData) {
        fw::Log::Error("Bomb {0}: it was shown without a bullet record; it hides.", Id());
        HideSelf();
        return;
    }
    SetName("CubeBomb" + std::to_string(Id()));
    engine::Transform& transform = CachedTransform();
    transform.SetEulerAngles({0.f, m_BulletData->Angle, 0.f});
    if (m_BulletData->Damage) {
        m_BulletData->Damage->HitEffectId = m_BulletData->HitEffectId;
        m_Owner = fw::EntityHandle<TargetableObject>(m_BulletData->Damage->Attacker());
    }
    // With a speed the bomb is tossed forward and up with a solid collider: speed 3 gives 6
    // forward and 5 up. Without one it lies still as a trigger and reacts to contacts from the
    // start.
    if (m_BulletData->Speed > 0.f) {
        if (m_Rigibody != nullptr) {
            m_Rigibody->SetKinematic(false);
            m_Rigibody->SetUseGravity(true);
            m_Rigibody->SetVelocity(transform.Forward() * (2.f * m_BulletData->Speed) +
                                    engine::Vector3(0.f, 5.f, 0.f));
        }
        if (collider != nullptr) collider->SetIsTrigger(false);
    } else {
        if (m_Rigibody != nullptr) {
            m_Rigibody->SetKinematic(true);
            m_Rigibody->SetUseGravity(false);
            m_Rigibody->SetVelocity({});
        }
        if (collider != nullptr) collider->SetIsTrigger(true);
        isActive = true;
    }
    ShowShadow();
    ListenForClear();
}

void Bomb::ShowShadow() {
    // The shadow object is made once, as a child that moves with the bomb, and later shows only
    // switch it on again.
    if (engine::GameObject* shadow = m_FootShadow.Get()) {
        shadow->SetActive(true);
        return;
    }
    engine::GameObject& shadow = GetWorld()->CreateObject("FootShadow");
    shadow.GetTransform().SetParent(&CachedTransform(), false);
    shadow.GetTransform().SetLocalPosition({0.f, 0.05f, 0.f});
    m_FootShadow = &shadow;
}

void Bomb::OnUpdate(float elapse, float realElapse) {
    BombBulletBase::OnUpdate(elapse, realElapse);
    if (!m_BulletData || m_Exploded || !Visible()) return;
    m_LifeTimer += elapse;
    if (m_LifeTimer > m_BulletData->LifeTime) {
        m_LifeTimer = 0.f;
        // The end of life lights the fuse instead of exploding at once; the blast follows
        // FuseDelay later at the place taken now.
        StartFuse(CachedTransform().Position());
    }
    // Repeated in each update at or below the ground, which changes nothing after the first time.
    if (CachedTransform().Position().y <= 0.f) {
        if (m_Rigibody != nullptr) {
            m_Rigibody->SetKinematic(true);
            m_Rigibody->SetUseGravity(false);
            m_Rigibody->SetVelocity({});
        }
        if (collider != nullptr) collider->SetIsTrigger(true);
    }
}

void Bomb::OnTriggerEnter(engine::Collider& other) {
    if (!isActive || !m_BulletData || m_Exploded || !Visible()) return;
    if (Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), m_BulletData->TargetMask))
        StartFuse(CachedTransform().Position());
}

void Bomb::StartFuse(const engine::Vector3& point) {
    // One fuse a show: a second contact or the life's end while it burns changes nothing.
    if (m_Fusing) return;
    // Set before the routine starts, so no second one can be started beside it.
    m_Fusing = true;
    StartRoutine(Fuse(point));
}

// The point is taken by value: the routine outlives the call that started it, and a reference to
// the caller's temporary would dangle after the wait.
engine::Routine Bomb::Fuse(engine::Vector3 point) {
    co_await engine::WaitSeconds{FuseDelay};
    BombInPosition(point);
}

void Bomb::BombInPosition(const engine::Vector3& point) {
    if (m_Exploded || !m_BulletData) return;
    m_Exploded = true;
    // Unlike the shared blast, the effect takes its size from the record, and only from x: (2, 3,
    // 4) gives 2.
    const engine::Vector3 scale = m_BulletData->BombEffectScale;
    if (m_BulletData->BombSoundId > 0) bulletparts::PlayGameSound(m_BulletData->BombSoundId);
    if (m_BulletData->BombEffectId > 0)
        EffectManager::Instance().AddGameEffect(m_BulletData->BombEffectId, BombEffectLife, point, scale.x);
    HitAround(point);
    // As in the shared blast, the hits may have cost the bomb its record, and the remaining steps
    // need it.
    if (!m_BulletData) return;
    InjureObstacles();
    LeaveResidue();
    EndAfterBlast();
}

// Spreads n directions evenly around the bomb's own yaw, starting with that yaw. For n 4 and yaw
// 30 they are 30, 120, 210 and 300; sums above 360 aren't wrapped. An n of 0 or less gives an
// empty list and avoids the division by zero.
std::vector<engine::Vector3> Bomb::SetEndAngles(int n) const {
    std::vector<engine::Vector3> angles;
    if (n <= 0) return angles;
    const engine::Vector3 own = CachedTransform().EulerAngles();
    for (int i = 0; i < n; ++i)
        angles.emplace_back(own.x, own.y + 360.f / static_cast<float>(n) * static_cast<float>(i), own.z);
    return angles;
}

} // namespace game
