/*
 * Brings battle rewards from where they drop to the squad. A reward entity that arrives is counted
 * by the reward manager, fires the collect event and puts an effect on the squad; the chest works
 * out end points on its rings and shows one coin for each, and the coins only fall, fly and hide.
 * Rewards and coins share one step function for the flight and resolve their handle to the squad
 * anew in each update, so a squad that goes away ends their flight.
 */
#include "game/battle/spawn/BattleRewardEntities.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/spawn/BattleCollectRewardEventArgs.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/core/GameEventFire.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace game {

namespace {

constexpr int kCollectEffect = 10019;
constexpr float kCollectEffectSeconds = 2.f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kReadySeconds = 2.f;
constexpr float kShrinkTo = 0.1f;

std::string RewardAsset(int typeId) {
    return "BattleReward/BattleReward_" + std::to_string(typeId);
}

// One frame towards the target by at most speed x dt, shrinking within 3 of it. True within 1.
bool StepTowards(engine::Transform& t, const engine::Vector3& target, float speed, float dt) {
    // The distance is measured after the move, and squared, so 9 and 1 stand for 3 and 1 units. At
    // speed 17 and a frame of 0.02 s the step is at most 0.34.
    t.SetPosition(engine::Vector3::MoveTowards(t.Position(), target, speed * dt));
    const float squared = engine::Vector3::SqrMagnitude(target - t.Position());
    // The blend starts from the current scale each frame, so the shrinking slows as it nears 0.1:
    // with a frame of 0.02 s a tenth of the remaining difference goes, taking scale 1 to 0.91 and
    // then to 0.829.
    if (squared < 9.f)
        t.SetLocalScale(engine::Vector3::Lerp(t.LocalScale(), engine::Vector3::one * kShrinkTo, 5.f * dt));
    return squared < 1.f;
}

} // namespace

BattleRewardEntityData::BattleRewardEntityData(int typeId, ItemTypeEnum itemType, int num, PlayerSystem* role)
    : TargetRole(role), ItemType(itemType), Num(num) {
    TypeId = typeId;
    AssetName = RewardAsset(typeId);
}

BattleSpecialRewardEntityData::BattleSpecialRewardEntityData(int typeId, PlayerSystem* target)
    : TargetTrans(target) {
    TypeId = typeId;
    AssetName = RewardAsset(typeId);
}

// ---------------------------------------------------------------- reward entity

void BattleRewardEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<BattleRewardEntityData>(userData);
    m_Role = m_Data ? m_Data->TargetRole : fw::EntityHandle<PlayerSystem>();
    SetName("BattleReward_" + std::to_string(m_Data ? m_Data->TypeId : 0));
    m_IsTweenComplete = false;
    m_Collected = false;
    engine::Transform& t = CachedTransform();
    t.SetLocalScale(engine::Vector3::zero);
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // Nothing would grow the scale or run the ready callback without a tween manager, so the
    // reward is full size and ready to fly from its first frame.
    if (tweens == nullptr) {
        t.SetLocalScale(engine::Vector3::one);
        m_IsTweenComplete = true;
        return;
    }
    // The callback runs up to 2 s later and goes through this reference instead of a raw pointer,
    // so it does nothing if the entity no longer exists by then.
    engine::Ref<BattleRewardEntity> self(this);
    m_Seq = tweens->NewSequence();
    m_Seq.Append(tween::MoveYTo(t, 0.f, kAppearSeconds).Ease(engine::Ease::InQuad));
    m_Seq.Join(tween::ScaleTo(t, 1.f, kAppearSeconds).Ease(engine::Ease::Flash));
    // Placed at 2 s on the sequence's own time line, not after the tweens: they end at 0.5 s,
    // which leaves the reward lying for 1.5 s before it flies.
    m_Seq.InsertCall(kReadySeconds, [self] {
        if (BattleRewardEntity* live = self.Get()) live->m_IsTweenComplete = true;
    });
}

void BattleRewardEntity::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (m_Collected) return;
    PlayerSystem* role = m_Role.Get();
    // The null test must come first, as the distance reads the squad's transform. Both cases
    // collect the item, so a reward is still counted when the squad is gone; 4 is the square of 2
    // units.
    if (role == nullptr || engine::Vector3::SqrMagnitude(role->CachedTransform().Position() -
                                                         CachedTransform().Position()) < 4.f) {
        HideRewardEntity();
        return;
    }
    if (m_IsTweenComplete) FlyToTarget(elapse);
}

void BattleRewardEntity::FlyToTarget(float dt) {
    PlayerSystem* role = m_Role.Get();
    if (role == nullptr || m_Collected) return;
    if (StepTowards(CachedTransform(), role->CachedTransform().Position(), FLY_SPEED, dt)) HideRewardEntity();
}

void BattleRewardEntity::HideRewardEntity() {
    // Set before anything else, since OnUpdate and FlyToTarget both test it: a later frame cannot
    // count the item or fire its event a second time.
    m_Collected = true;
    if (m_Data) {
        BattleRewardManager::Instance().CountCollected(m_Data->TypeId, m_Data->Num);
        FireGameEvent(this,
                      BattleCollectRewardEventArgs::Create(m_Data->TypeId, m_Data->ItemType, m_Data->Num));
    }
    if (PlayerSystem* role = m_Role.Get()) role->AddGameEffect(kCollectEffect, kCollectEffectSeconds);
    // Hiding comes last because OnHide releases m_Data, which the count and the event above read.
    HideSelf();
}

void BattleRewardEntity::OnHide(bool isShutdown, const std::any& userData) {
    m_Data.reset();
    // Stops the pending ready callback, which could otherwise mark the entity ready to fly after
    // it was hidden.
    m_Seq.Kill(false);
    SceneEntity::OnHide(isShutdown, userData);
}

// ---------------------------------------------------------------- special reward chest

void BattleSpecailRewardEntity::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    dropTran = engine::Ref<engine::Transform>(CachedTransform().FindPath("DropTran"));
}

void BattleSpecailRewardEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<BattleSpecialRewardEntityData>(userData);
    m_TargetTrans = m_Data ? m_Data->TargetTrans : fw::EntityHandle<PlayerSystem>();
    SetName("BattleSpecailReward_" + std::to_string(m_Data ? m_Data->TypeId : 0));
    // A chest model without the DropTran child uses its own position as the centre of the rings.
    const engine::Transform* turntable = dropTran.Get();
    const engine::Vector3 centre =
        turntable != nullptr ? turntable->Position() : CachedTransform().Position();
    const engine::Quaternion facing = CachedTransform().Rotation();
    // One index reads both arrays while the bound comes from RingCounts alone, so a ring added
    // there needs its radius in RingRadii too.
    for (size_t ring = 0; ring < std::size(RingCounts); ++ring) {
        const int n = RingCounts[ring];
        const float step = 360.f / static_cast<float>(n);
        // The turntable starts at the chest's rotation, turns half a step past the back, then a step
        // for every further point.
        float turn = step / 2.f - 180.f;
        // For 8 coins the step is 45 degrees and the angles run from -157.5 to 157.5. As the
        // counts are even, the coins lie evenly to both sides of the facing and none straight
        // ahead.
        for (int i = 0; i < n; ++i, turn += step) {
            const engine::Quaternion at = facing * engine::Quaternion::AngleAxis(turn, engine::Vector3::up);
            DropReward(centre + (at * engine::Vector3::forward) * static_cast<float>(RingRadii[ring]));
        }
    }
}

void BattleSpecailRewardEntity::DropReward(const engine::Vector3& endPos) {
    auto data = std::make_shared<BattleSpecialRewardEntityData>(BattleRewardManager::SpecialRewardCoinId,
                                                                m_TargetTrans.Get());
    // Coins start 2 above the chest. A target that is gone passes as null, and the coin then hides
    // on its first update.
    data->Position = CachedTransform().Position() + engine::Vector3::up * 2.f;
    data->StartPos = data->Position;
    data->Rotation = engine::Quaternion::Euler(0.f, static_cast<float>(engine::Random::Range(0, 360)), 0.f);
    data->EndPos = endPos;
    data->FlyDuration = 2.f;
    EntityExtension::Show<BattleSpecailRewardItemEntity>(EntityShow::ShowBattleSpecialRewardItemEntity, data);
}

// ---------------------------------------------------------------- special reward coin

void BattleSpecailRewardItemEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Rigibody = engine::Ref<engine::RigidBody>(GetGameObject().GetComponent<engine::RigidBody>());
    m_Collider = engine::Ref<engine::Collider>(GetGameObject().GetComponent<engine::Collider>());
    // Off at launch, because the coins of a chest all start from the same point; OnUpdate turns it
    // on near the ground.
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    m_Data = EntityDataAs<BattleSpecialRewardEntityData>(userData);
    m_TargetTrans = m_Data ? m_Data->TargetTrans : fw::EntityHandle<PlayerSystem>();
    SetName("BattleSpecailRewardItem_" + std::to_string(m_Data ? m_Data->TypeId : 0));
    m_FlyTimer = 0.f;
    m_IsDropComplete = false;
    if (engine::RigidBody* body = m_Rigibody.Get(); body != nullptr && m_Data) {
        // The flight to the squad turns gravity off, so each show has to turn it on again.
        body->SetUseGravity(true);
        // A duration of zero or less would break the division, so it counts as 1 s. With 2 s and
        // an end point 6 away on the ground plane, the coin leaves at 3 to 4.5 units per second
        // across it. The random factor and the upward push scatter the coins, so EndPos sets the
        // direction and not the exact landing place.
        const float duration = m_Data->FlyDuration > 0.f ? m_Data->FlyDuration : 1.f;
        body->SetVelocity((m_Data->EndPos - m_Data->StartPos) / duration * engine::Random::Range(1.f, 1.5f) +
                          engine::Vector3::up * engine::Random::Range(4.f, 6.f));
    }
}

void BattleSpecailRewardItemEntity::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    m_FlyTimer += elapse;
    engine::Collider* collider = m_Collider.Get();
    engine::RigidBody* body = m_Rigibody.Get();
    if (CachedTransform().Position().y < 0.2f && collider != nullptr) collider->SetEnabled(true);
    // Tested after the height check on purpose: a coin lying below 0.2 has just had its collider
    // turned on, and this turns it off again for the flight.
    if (m_FlyTimer > 2.f) {
        m_IsDropComplete = true;
        if (collider != nullptr) collider->SetEnabled(false);
        if (body != nullptr) body->SetUseGravity(false);
    }
    PlayerSystem* target = m_TargetTrans.Get();
    // Comes before the drop test, so a coin also vanishes in mid-fall when the squad is gone.
    if (target == nullptr) {
        HideSelf();
        return;
    }
    if (!m_IsDropComplete) return;
    // Cleared in each frame of the flight, so that physics does not add its own motion to the
    // step.
    if (body != nullptr) body->SetVelocity(engine::Vector3::zero);
    if (StepTowards(CachedTransform(), target->CachedTransform().Position(), FLY_SPEED, elapse)) HideSelf();
}

void BattleSpecailRewardItemEntity::OnHide(bool isShutdown, const std::any& userData) {
    m_Data.reset();
    SceneEntity::OnHide(isShutdown, userData);
}

} // namespace game
