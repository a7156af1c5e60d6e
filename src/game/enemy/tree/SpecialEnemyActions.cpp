/*
 * Drives the flower's burrowing and surfacing and the lift of a floating hit, one tree tick at a
 * time. The flower is marked as moving underground by one action and unmarked by the other once
 * its clip time has run out, so the two are meant to run in that order. The lift switches the
 * enemy's agent off at the start, raises the enemy while IsInAir is set, lowers it afterwards and
 * switches the agent on again at the ground.
 */
#include "game/enemy/tree/SpecialEnemyActions.h"

#include "behavior/TreeComponent.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/enemy/SpecialKinds.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/PlayerSystem.h"

namespace game {

namespace {

constexpr float MinimumRise = 0.2f;
constexpr float MaxAirHeight = 6.f;
// A height of 0.1 or less counts as landed, so the descent need not end at exactly 0.
constexpr float GroundHeight = 0.1f;

// Unlike TreeOwnerEnemy, this does not ask whether the enemy is available.
template <class T> T* OwnerAs(const bt::Task& task) {
    engine::GameObject* owner = task.Owner();
    return owner != nullptr ? owner->GetComponent<T>() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- the flower

void SpecialEnemyFlowerDown::OnLoad() {
    enemy = OwnerAs<Special_Flower>(*this);
    if (Special_Flower* flower = enemy.Get(); flower != nullptr && flower->GetEnemyData())
        sensingRange = flower->GetEnemyData()->SensingRange();
}

bt::Status SpecialEnemyFlowerDown::OnUpdate() {
    Special_Flower* flower = enemy.Get();
    if (flower == nullptr) return bt::Status::Failure;
    // The range is read again while it is not positive, which covers a flower that had no data yet
    // when the task was loaded.
    if (sensingRange <= 0.f && flower->GetEnemyData()) sensingRange = flower->GetEnemyData()->SensingRange();
    engine::Transform* hero = flower->GetNearlyTarget();
    if (hero == nullptr) return bt::Status::Failure;
    const float distance = engine::Vector3::Distance(hero->Position(), flower->CachedTransform().Position());
    // The border belongs to the sensing range: with a range of 10, a target at 10 fails and one at
    // 10.5 sends the flower down.
    if (distance <= sensingRange) return bt::Status::Failure;
    target = hero;
    isUnderGround = true;
    flower->SetMovingUnderGround(true);
    flower->PlayAnimation(flower->AnimationName(AnimName::Down), 0.2f);
    return bt::Status::Success;
}

void SpecialEnemyFlowerUp::OnLoad() {
    enemy = OwnerAs<Special_Flower>(*this);
}

void SpecialEnemyFlowerUp::OnStart() {
    upTimer = 0.f;
    Special_Flower* flower = enemy.Get();
    if (flower == nullptr) return;
    upTime = flower->AssignAnimationTime("Show");
    flower->UpToGroundNearByTarget();
}

bt::Status SpecialEnemyFlowerUp::OnUpdate() {
    Special_Flower* flower = enemy.Get();
    if (flower == nullptr) return bt::Status::Failure;
    upTimer += engine::Time::DeltaTime();
    // With an upTime of 1.2 and ticks of 0.5 the timer reads 0.5, 1.0 and 1.5, so the third tick
    // succeeds.
    if (upTimer < upTime) return bt::Status::Running;
    flower->SetMovingUnderGround(false);
    return bt::Status::Success;
}

// ---------------------------------------------------------------- the lift

void SpecialEnemyInAir::OnStart() {
    m_Enemy = OwnerAs<Enemy>(*this);
    if (m_Enemy.Get() == nullptr) fw::Log::Warning("enemy 没有指定");
    damageInfo = DamageInfo.Value();
    // The hit's rise is spread over m_BackFrame ticks: an UpDis of 2 over 5 gives 0.4 a tick.
    m_UpDis = damageInfo ? damageInfo->UpDis / static_cast<float>(m_BackFrame) : 0.f;
    Enemy* enemy = m_Enemy.Get();
    // Other hits leave IsInAir as it is, so an enemy standing on the ground succeeds on its first
    // update.
    if (enemy == nullptr || !damageInfo || damageInfo->DamageType != DamageType::FLOATING) return;
    if (m_UpDis == 0.f) m_UpDis = MinimumRise;
    enemy->EnableAgent(false);
    enemy->IsInAir = true;
}

bt::Status SpecialEnemyInAir::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr) return bt::Status::Failure;
    // Death ends the hold, so a dead enemy comes down too. Otherwise the task keeps running for as
    // long as IsInAir stays set, even at the height limit.
    if (enemy->IsDead()) enemy->IsInAir = false;
    if (enemy->IsInAir) {
        enemy->UpToAir(m_UpDis, MaxAirHeight);
        return bt::Status::Running;
    }
    if (enemy->CachedTransform().Position().y > GroundHeight) {
        enemy->BackToGround();
        return bt::Status::Running;
    }
    enemy->EnableAgent(true);
    return bt::Status::Success;
}

void SpecialEnemyInAir::OnEnd() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr) return;
    bt::TreeComponent* tree = OwnerAs<bt::TreeComponent>(*this);
    const bt::Status status = tree != nullptr ? tree->ExecutionStatus() : bt::Status::Inactive;
    // The flag is cleared only when the tree itself has finished. A tree still running, or no tree
    // component at all, leaves it set.
    enemy->IsHurtting = !(status == bt::Status::Failure || status == bt::Status::Success);
}

void RegisterSpecialEnemyActions(bt::TaskRegistry& tasks) {
    tasks.Register<SpecialEnemyFlowerDown>("GameMain.SpecialEnemyFlowerDown");
    tasks.Register<SpecialEnemyFlowerUp>("GameMain.SpecialEnemyFlowerUp");
    tasks.Register<SpecialEnemyInAir>("GameMain.SpecialEnemyInAir");
    tasks.Register<SpecialFiremanSkill1>("GameMain.SpecialFiremanSkill1");
}

} // namespace game
