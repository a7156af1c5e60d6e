#pragma once
// The plain projectiles that end in an explosion. An explosion plays the bomb's sound, shows its effect,
// hits every live targetable object within BombRange on TargetMask with the record, damages the scene
// obstacles nearby and, with a ResidueId, leaves that residue on the ground. Each bomb explodes at most
// once a show. They differ in how they travel and when they go off:
//
// - BulletBomb flies straight (and may turn toward its target) and goes off on contact, at the end of its
//   life or of its flight; it sticks explosive rings to the first MaxBombEnemy enemies it hits, and leaves
//   its residue only while rings are left over.
// - CakeBomb is thrown in a physics arc and goes off at a contact once it has landed (below 0.2).
// - BallBomb and SoldierBomb are thrown in an arc, activate after a while and then run after the nearest
//   enemy within 10, going off at the first contact.
// - Bomb (the cube bomb) is thrown as a physics body, or placed when its Speed is 0; its life's end sets
//   it off 0.3 s later, and a placed one's first contact does the same.
//
// The cake, soldier and cube bombs hide when the battle is cleared (the ClearBattle notification); the
// ball bomb and BulletBomb end by their own life.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/EventHandler.h"
#include "framework/entity/EntityHandle.h"
#include "game/skills/bullets/BulletBase.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class RigidBody;
class TrailRenderer;
class Transform;
} // namespace engine

namespace fw {
class GameEventArgs;
}

namespace game {

class Enemy;

// The explosive bullet's record: how many more enemies may get a ring (counted down on the record), and
// each ring's own blast.
class Bullet1011SuperlBombData : public BulletNormalData {
public:
    explicit Bullet1011SuperlBombData(int typeId) : BulletNormalData(typeId) {}

    int MaxBombEnemy = 0;
    float BombRadius = 0.f;
    int BombDamadge = 0;
};

// What every bomb shares: its record, its life timer and the explosion's steps.
class BombBulletBase : public BulletBase {
public:
    static constexpr float BombEffectLife = 6.f;

    const std::shared_ptr<BulletNormalData>& Data() const { return m_BulletData; }
    bool HasExploded() const { return m_Exploded; }
    virtual void BombInPosition(const engine::Vector3& point);
    // The UI-wide notifications while listening: a battle clear hides the bomb.
    void OnUINotify(void* sender, const fw::GameEventArgs& e);

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    // Sound and effect of the explosion (the effect for its life, scaled).
    void PlayBlast(const engine::Vector3& point, float effectLife, float effectScale);
    // Hits the live targetable objects on the target mask within BombRange of the point.
    virtual void HitAround(const engine::Vector3& point);
    void InjureObstacles();
    // The record's residue at the bomb's ground position.
    virtual void LeaveResidue();
    // The bomb's ending after the explosion (at once by default).
    virtual void EndAfterBlast() { HideSelf(); }

    // Those that listen to the battle-clear notification hide on it.
    void ListenForClear();

    std::shared_ptr<BulletNormalData> m_BulletData;
    float m_LifeTimer = 0.f;
    bool m_Exploded = false;
    bool m_Listening = false;
};

class BulletBomb : public BombBulletBase {
public:
    static constexpr float TargetLift = 1.2f;
    static constexpr float HideDelay = 0.3f;
    static constexpr int RingResidueId = 4001;

    virtual void FollowTarget();

    bool isFollowing = false;
    bool isHited = false;
    engine::Vector3 m_InitPos;
    engine::Vector3 m_EulerAngles;
    float m_SqrMaxDis = 0.f;
    float m_SqrFollowDistance = 0.f;
    engine::Vector3 m_TargetPos;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void HitAround(const engine::Vector3& point) override;
    void LeaveResidue() override;
    void EndAfterBlast() override;

    engine::RoutineHandle m_Turn;

private:
    void BombInPosition(const engine::Vector3& point) override;
    engine::Routine HideLater();
};

// On the cake bomb's particle effect: a particle that hits an enemy applies the record's damage to it.
class CakeBombControl : public engine::Behaviour {
public:
    static constexpr int HitSoundId = 21704;

    void Init(std::shared_ptr<BulletNormalData> record) { data = std::move(record); }
    void OnParticleHit(engine::GameObject& other) override;

    std::shared_ptr<BulletNormalData> data;
};

// The shared steps of the thrown bombs: the throw's velocity and the contact once active.
class ThrownBomb : public BombBulletBase {
public:
    bool IsActive() const { return isActive; }

    engine::Vector3 m_targetPos;
    bool isActive = false;
    engine::RigidBody* m_Rigibody = nullptr;
    engine::Collider* collider = nullptr;

protected:
    void OnInit(const std::any& userData) override;
    // Shows as a falling body thrown with (target - start) x k + up x u.
    void Throw(const std::any& userData, float k, float u);
    // Kinematic, no gravity, the collider a trigger.
    void Settle();
    void OnTriggerEnter(engine::Collider& other) override;
    // Where a contact sets the bomb off.
    virtual engine::Vector3 ContactPoint(engine::Collider& other) const;
};

class CakeBomb : public ThrownBomb {
public:
    static constexpr float ThrowScale = 0.7f;
    static constexpr float ThrowLift = 4.f;
    static constexpr float LandHeight = 0.2f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

// On the ball and soldier bomb assets: the throw, activation and move effects (the children "ThrowFX",
// "ActiveFX" and "MoveFX") and the trail. The hooks mark the moments; the asset's effects show them.
class SoldierBombControl : public engine::Behaviour {
public:
    void ThrowSolider() {}
    void ActiveSolider() {}
    void MoveSolider() {}
    void OnCreate() override;

    engine::Ref<engine::GameObject> m_ThrowFX;
    engine::Ref<engine::GameObject> m_ActiveFX;
    engine::Ref<engine::GameObject> m_MoveFX;
    engine::TrailRenderer* trailRenderer = nullptr;
};

// The ball and soldier bombs: after activation they search for the nearest enemy within 10 from time to
// time and run after it.
class RunningBomb : public ThrownBomb {
public:
    static constexpr float SearchRadius = 10.f;
    static constexpr float TrailStart = 1.f;
    static constexpr float TrailFloor = 0.2f;
    static constexpr float TrailStep = 0.06f;

    Enemy* Target() const;

    SoldierBombControl* m_SoldierBombControl = nullptr;
    engine::Vector3 m_InitPos;
    engine::Animator* animator = nullptr;
    fw::EntityHandle<Enemy> target;
    bool movingToTarget = false;
    // The values the trail fade has given, in order (the ball bomb writes them into its trail).
    float trailValue = TrailStart;

protected:
    void OnInit(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void Activate();
    virtual float SearchPause() const = 0;
    virtual void WriteTrail(float value) { (void)value; }
    virtual void OnStartRunning() {}
    virtual void OnStopRunning() {}
    engine::Routine TrailFade();
    // The throw of a shown bomb, named for its kind: its flags cleared, its collider solid, its animator
    // off until it activates, the soldier thrown and the trail fading; false without bullet data.
    bool ShowThrown(const std::any& userData, const char* name, float scale, float lift);
    engine::Routine Search();
    void FindTarget();

    engine::RoutineHandle m_Search;
    bool m_Running = false;
};

class BallBomb : public RunningBomb {
public:
    static constexpr float ThrowScale = 0.7f;
    static constexpr float ThrowLift = 3.f;
    static constexpr float HookDelay = 0.5f;
    static constexpr float ActiveDelay = 1.f;

protected:
    void OnShow(const std::any& userData) override;
    float SearchPause() const override;
    void WriteTrail(float value) override;
    engine::Vector3 ContactPoint(engine::Collider& other) const override;

private:
    engine::Routine Activation();
};

class SoldierBomb : public RunningBomb {
public:
    static constexpr float ThrowScale = 0.8f;
    static constexpr float ThrowLift = 1.5f;
    static constexpr float HookDelay = 0.7f;
    static constexpr float UnpackTime = 0.4f;
    static constexpr float HideDelay = 0.1f;

    // Offered: switches the animator on or off.
    void ActiveAnimator(bool on);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    float SearchPause() const override;
    void OnStartRunning() override;
    void OnStopRunning() override;
    void EndAfterBlast() override;

private:
    void ClearFlags();
    engine::Routine Activation();
    engine::Routine HideLater();
};

// The cube bomb.
class Bomb : public BombBulletBase {
public:
    static constexpr float FuseDelay = 0.3f;
    static constexpr float BombEffectLife = 3.5f;

    // Offered: n Euler-angle sets, the first the bomb's own, the i-th turned 360 / n x i about up.
    std::vector<engine::Vector3> SetEndAngles(int n) const;

    fw::EntityHandle<TargetableObject> m_Owner;
    bool isActive = false;
    engine::RigidBody* m_Rigibody = nullptr;
    engine::Collider* collider = nullptr;
    engine::Ref<engine::GameObject> m_FootShadow;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void BombInPosition(const engine::Vector3& point) override;

private:
    void StartFuse(const engine::Vector3& point);
    engine::Routine Fuse(engine::Vector3 point);
    void ShowShadow();
    bool m_Fusing = false;
};

#define GAME_BOMB_BULLETS(X)                                                                                 \
    X(BulletBomb)                                                                                            \
    X(CakeBomb)                                                                                              \
    X(BallBomb)                                                                                              \
    X(SoldierBomb)                                                                                           \
    X(Bomb)

} // namespace game
