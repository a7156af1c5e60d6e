/*
 * Decides which state a melee enemy should be in, and does its steering and its strike.
 * CheckStateCondition picks the rules by battle mode and compares squared distances with the
 * ranges InitAttackRanges prepared, so that method has to run first. In minigun mode the check
 * also sets MiniGunLockTarget, which UpdateAgent and Attack then read; in the other modes both go
 * for the hero.
 */
#include "game/enemy/MeleeEnemy.h"

#include <memory>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavAgent.h"
#include "framework/Log.h"
#include "game/core/utility/CustomExtension.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/LockControl.h"
#include "game/entity/DamageControl.h"
#include "game/entity/PlayerSystem.h"

namespace game {

namespace {

bool IsMiniGunMode() {
    return EnemyBattleContext::Current().CurrentBattleMode() == BattleModeEnum::MINIGUN;
}

// Without a hero sqrDistance stays 0, which would pass as in range, so the rules test heroActive
// before it.
struct HeroView {
    bool hero = false;
    bool heroActive = false;
    float sqrDistance = 0.f;
};

HeroView LookAtHero(MeleeEnemy& enemy) {
    HeroView view;
    PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole();
    if (hero == nullptr) return view;
    view.hero = true;
    view.heroActive = hero->IsActive();
    view.sqrDistance =
        (enemy.CachedTransform().Position() - hero->CachedTransform().Position()).SqrMagnitude();
    return view;
}

} // namespace

LockControl* ChooseLockPoint(const engine::Vector3& from, const std::vector<LockControl*>& points) {
    if (points.empty()) return nullptr;
    size_t index = 0;
    float best = 0.f;
    for (size_t i = 0; i < points.size(); ++i) {
        LockControl* c = points[i];
        const float d =
            CustomExtension::GetRound(engine::Vector3::Distance(from, c->GetTransform().Position()), 2);
        // Zero stands for no candidate yet: the point's own distance is taken, and the comparison
        // below then accepts it.
        if (best <= 0.f) best = d;
        // A full point restarts the comparison: a point after it is preferred over nearer ones before.
        if (c->IsMaxLock()) {
            // With points at 3 (free), 5 (full), 4 (free) and 6 (free), the full one resets best,
            // 4 becomes the new best, 6 loses to it, and the third point is returned.
            best = 0.f;
            continue;
        }
        // Of two points equally far after rounding, the later one wins.
        if (best >= d) {
            index = i;
            best = d;
        }
    }
    // The first free point met always takes the index, so a full one here means that every point
    // is full.
    if (!points[index]->IsMaxLock()) return points[index];
    // Any point of the list may be the fallback, the last one included.
    return points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
}

void MeleeEnemy::InitAttackRanges() {
    if (m_EnemyData) {
        // Squared once here so that the checks need no square root: a distance of 2 is kept as 4.
        // Without enemy data the ranges keep their values.
        SqrAttackDis = m_EnemyData->AttackDistance() * m_EnemyData->AttackDistance();
        ViewSqrDis = m_EnemyData->SensingRange() * m_EnemyData->SensingRange();
        DamageDqrDis = m_EnemyData->DamageDistance() * m_EnemyData->DamageDistance();
    }
    MiniGun_Targets.clear();
    if (IsMiniGunMode())
        if (engine::World* world = GetGameObject().GetWorld())
            for (engine::GameObject* target : world->FindAllWithTag("Obstructions"))
                MiniGun_Targets.emplace_back(target);
    MiniGunLockTarget = nullptr;
}

// ---------------------------------------------------------------- the condition check

int MeleeEnemy::CheckStateCondition() {
    // The state machine ignores numbers outside 1 to 6, so None for an unlisted mode leaves the
    // present state running.
    switch (EnemyBattleContext::Current().CurrentBattleMode()) {
    case BattleModeEnum::CHAPTER:
    case BattleModeEnum::ROADOFTRIAL:
        return static_cast<int>(CheckEnemyState_Normal());
    case BattleModeEnum::SPIDER:
    case BattleModeEnum::STORY:
        return static_cast<int>(EnemyState::EnemyIdle);
    case BattleModeEnum::MINIGUN:
        return static_cast<int>(CheckEnemyState_MiniGun());
    case BattleModeEnum::RUNAWAY:
        return static_cast<int>(CheckEnemyState_RunAway());
    default:
        return static_cast<int>(EnemyState::None);
    }
}

// The first rule that holds wins. With SqrAttackDis 4 and ViewSqrDis 100, an active hero at
// squared distance 3 means attack even for a charmed enemy, 25 means seek and 400 wander.
// Wandering only needs a hero to exist, active or not.
EnemyState MeleeEnemy::CheckEnemyState_Normal() {
    const HeroView v = LookAtHero(*this);
    const bool active = IsActive();
    EnemyState result = EnemyState::EnemyIdle;
    if (IsJudgedDead())
        result = EnemyState::EnemyDead;
    else if (active && v.heroActive && v.sqrDistance <= SqrAttackDis)
        result = EnemyState::EnemyAttack;
    else if (active && IsCharm)
        result = EnemyState::EnemyCharm;
    else if (active && v.heroActive && v.sqrDistance <= ViewSqrDis)
        result = EnemyState::EnemySeek;
    else if (active && v.hero)
        result = EnemyState::EnemyWanderToTarget;
    currentState = result;
    return result;
}

EnemyState MeleeEnemy::CheckEnemyState_MiniGun() {
    if (IsJudgedDead()) {
        currentState = EnemyState::EnemyDead;
        return currentState;
    }
    EnemyState result = EnemyState::EnemyIdle;
    const engine::Vector3 at = CachedTransform().Position();
    bool attack = false;
    // Takes the first target in reach in list order, not the nearest, and moves the lock to it so
    // that the strike hits the same object. The lock counts stay untouched.
    if (IsActive())
        for (const auto& target : MiniGun_Targets) {
            engine::GameObject* object = target.Get();
            if (object == nullptr) continue;
            if ((at - object->GetTransform().Position()).SqrMagnitude() < SqrAttackDis) {
                MiniGunLockTarget = object;
                attack = true;
                break;
            }
        }
    if (attack)
        result = EnemyState::EnemyAttack;
    else if (IsActive()) {
        // Asks for a target only while there is no lock, because GetTargetObject raises the chosen
        // point's count and would fill it up if called at each check.
        if (MiniGunLockTarget.Get() == nullptr) MiniGunLockTarget = GetTargetObject();
        if (MiniGunLockTarget.Get() != nullptr) result = EnemyState::EnemySeek;
    }
    currentState = result;
    return result;
}

// Unlike the normal rules, an enemy of ClusterType NONE seeks an active hero at any distance, and
// there is no wandering: others out of sight stay idle.
EnemyState MeleeEnemy::CheckEnemyState_RunAway() {
    const HeroView v = LookAtHero(*this);
    const bool active = IsActive();
    EnemyState result = EnemyState::EnemyIdle;
    if (IsJudgedDead())
        result = EnemyState::EnemyDead;
    else if (active && v.heroActive && v.sqrDistance <= SqrAttackDis)
        result = EnemyState::EnemyAttack;
    else if (active && IsCharm)
        result = EnemyState::EnemyCharm;
    else if (active && v.heroActive &&
             ((m_EnemyData && m_EnemyData->ClusterType == ClusterType::NONE) || v.sqrDistance <= ViewSqrDis))
        result = EnemyState::EnemySeek;
    currentState = result;
    return result;
}

// ---------------------------------------------------------------- steering and the strike

engine::Transform* MeleeEnemy::GetLockTarget() const {
    if (IsMiniGunMode()) {
        engine::GameObject* target = MiniGunLockTarget.Get();
        return target != nullptr ? &target->GetTransform() : nullptr;
    }
    PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole();
    return hero != nullptr ? &hero->CachedTransform() : nullptr;
}

void MeleeEnemy::UpdateAgent(float speed, float stopDis) {
    engine::NavAgent* agent = GetNavMeshAgent();
    if (agent == nullptr || !agent->Enabled()) return;
    agent->SetSpeed(speed);
    agent->SetStoppingDistance(stopDis);
    // Set anew at each call, as the hero moves; without a target the agent keeps its former
    // destination.
    if (engine::Transform* target = GetLockTarget()) agent->SetDestination(target->Position());
}

void MeleeEnemy::Attack() {
    if (IsMiniGunMode())
        Attack_MiniGun();
    else
        Attack_Normal();
}

void MeleeEnemy::Attack_Normal() {
    PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole();
    if (hero == nullptr) return;
    TargetableObject* target = FindNear<TargetableObject>(hero->GetGameObject());
    if (target == nullptr) {
        fw::Log::Warning("没有找到TargetableObject组件");
        return;
    }
    // Measured again at the strike, against the damage distance rather than the attack distance,
    // so a hero who has moved away is missed.
    if ((CachedTransform().Position() - hero->CachedTransform().Position()).SqrMagnitude() >= DamageDqrDis)
        return;
    auto hit = std::make_shared<DamageInfo>(this);
    hit->Damage = m_Data ? m_Data->Attack() : 0;
    target->ApplyDamage(hit);
}

void MeleeEnemy::Attack_MiniGun() {
    engine::GameObject* target = MiniGunLockTarget.Get();
    DamageControl* defence = target != nullptr ? FindNear<DamageControl>(*target) : nullptr;
    if (defence == nullptr) {
        fw::Log::Warning("没有找到DamageControl组件");
        return;
    }
    // A defence was found, so target cannot be null here.
    if ((CachedTransform().Position() - target->GetTransform().Position()).SqrMagnitude() >= DamageDqrDis)
        return;
    defence->BeInjure(m_Data ? m_Data->Attack() : 0.f);
}

engine::GameObject* MeleeEnemy::GetTargetObject() {
    // With no listed targets, the world's tagged object is returned without touching a lock count.
    if (MiniGun_Targets.empty()) {
        engine::World* world = GetGameObject().GetWorld();
        return world != nullptr ? world->FindWithTag("Obstructions") : nullptr;
    }
    std::vector<LockControl*> points;
    for (const auto& target : MiniGun_Targets)
        if (engine::GameObject* object = target.Get())
            if (auto* control = object->GetComponent<LockControl>()) points.push_back(control);
    LockControl* chosen = ChooseLockPoint(CachedTransform().Position(), points);
    if (chosen == nullptr) return nullptr;
    // Also counts a full point taken as the fallback: with a limit of 4 the count can reach 5, and
    // the point still reads as full.
    ++chosen->LockCount;
    return &chosen->GetGameObject();
}

} // namespace game
