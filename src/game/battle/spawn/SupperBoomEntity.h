#pragma once
// Two power-ups that act on the field around the hero squad, each an entity that lives a fixed time,
// works through routines on itself and hides itself. The super bomb drops three heavy bombs one second
// apart, each on a different valid enemy within 9 of the squad when there is one (else near the squad),
// each blasting 0.85 s after its marker: the blast hits the enemies within 6 of its point and injures
// the destructible scene objects there by 100. The super frost strikes every normal, special and elite-plus
// enemy within 30 of the squad at once (seven a frame) with a 99999 hit carrying a freeze and a
// slow-down buff. The battle-item manager and the air drops show them, with no position.
#include <map>
#include <memory>

#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "game/entity/GameEntity.h"

namespace engine {
class GameObject;
class SphereCollider;
} // namespace engine

namespace game {

class DamageInfo;
class Enemy;
class RoleBase;

class SupperBoomData : public SceneEntityData {
public:
    SupperBoomData() { AssetName = "BattleItem/BattleItemSupperBoomEffect"; }

    // Seconds the entity stays shown, seconds between waves, bombs per wave (a random whole number in
    // [Count, Count]) and waves.
    float LifeTime = 25.f;
    float Interval = 1.f;
    float Count = 1.f;
    float WaveCount = 3.f;
};

class SupperBoomEntity : public SceneEntity {
public:
    static constexpr int MarkerEffectId = 10203;
    static constexpr float BlastDelay = 0.85f;
    static constexpr float TargetRange = 9.f;
    static constexpr int BombDamage = 99999;
    // What a blast takes from each destructible scene object within its range.
    static constexpr float SceneObjectInjury = 100.f;

    // The next bomb's target: the first valid enemy near the squad not chosen before by this instance;
    // when every valid one was, the first of them; null when none is valid.
    Enemy* FindThrowTarget();
    // The enemies this instance has chosen (kept across its shows).
    const std::map<const engine::GameObject*, int>& HitEnemies() const { return hitEnemies; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    engine::Routine ThrowBoom();
    engine::Routine BoomDamages(engine::Vector3 point);
    void BoomAttack(const std::shared_ptr<DamageInfo>& damageInfo);

    std::shared_ptr<SupperBoomData> m_Data;
    float timer = 0.f;
    float m_BombRange = 6.f;
    engine::RoutineHandle m_ThrowRoutine;
    std::map<const engine::GameObject*, int> hitEnemies;
};

class SupperFrozenData : public SceneEntityData {
public:
    SupperFrozenData() { AssetName = "BattleItem/BattleItemSupperFrozenEffect"; }

    float LifeTime = 2.f;
};

class SupperFrozenEntity : public SceneEntity {
public:
    static constexpr int FROZEN_BUFFID = 10207;
    static constexpr int FROZEN_SLOWDOWNSPEED_BUFFID = 10107;
    static constexpr int EffectId = 10202;
    static constexpr float Sight = 30.f;
    static constexpr int HitsPerFrame = 7;

    bool IsFinished() const { return isFinished; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    engine::Routine ShowEffect();
    engine::Routine HideAfterLife();

    std::shared_ptr<SupperFrozenData> m_Data;
    bool isFinished = false;
    engine::Ref<engine::SphereCollider> _collider;
};

} // namespace game
