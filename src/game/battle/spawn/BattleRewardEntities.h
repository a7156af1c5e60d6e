#pragma once
// What the battle reward manager shows, entities of the "Drop" group: a reward entity pops out of the
// corpse, waits out its appearance and flies to the squad, which collects it; a special reward's chest
// showers 66 coins on five rings around it, and each coin falls, rests and then flies to the squad and
// vanishes (a show, it grants nothing).
#include <memory>

#include "engine/core/Ref.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"
#include "game/heroes/ItemIdEnum.h"
#include "tween/Sequence.h"

namespace engine {
class Collider;
class RigidBody;
class Transform;
} // namespace engine

namespace game {

class PlayerSystem;

class BattleRewardEntityData : public SceneEntityData {
public:
    // TypeId the item id; the asset "BattleReward/BattleReward_" + the item id.
    BattleRewardEntityData(int typeId, ItemTypeEnum itemType, int num, PlayerSystem* role);

    // The squad it flies to (none: it is collected on its first frame).
    fw::EntityHandle<PlayerSystem> TargetRole;
    ItemTypeEnum ItemType = ItemTypeEnum::None;
    int Num = 0;
};

class BattleSpecialRewardEntityData : public SceneEntityData {
public:
    BattleSpecialRewardEntityData(int typeId, PlayerSystem* target);

    fw::EntityHandle<PlayerSystem> TargetTrans;
    engine::Vector3 StartPos;
    engine::Vector3 EndPos;
    float FlyDuration = 0.f;
};

// One collected item: it appears over 0.5 s and is ready to fly 2 s after its show; a squad within 2
// collects it at once, even while it appears.
class BattleRewardEntity : public SceneEntity {
public:
    static constexpr float FLY_SPEED = 17.f;

    bool IsTweenComplete() const { return m_IsTweenComplete; }
    // One frame of flight towards the squad, shrinking within 3 and collected within 1.
    void FlyToTarget(float dt);

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    // Tells the battle the item was collected, marks the squad, hides the entity.
    void HideRewardEntity();

    std::shared_ptr<BattleRewardEntityData> m_Data;
    fw::EntityHandle<PlayerSystem> m_Role;
    bool m_IsTweenComplete = false;
    bool m_Collected = false;
    tween::Sequence m_Seq;
};

// The chest of a special reward: it drops its coins when shown and then only stands.
class BattleSpecailRewardEntity : public SceneEntity {
public:
    // The rings of coins: (count, radius), in order.
    static constexpr int RingCounts[] = {8, 10, 12, 16, 20};
    static constexpr int RingRadii[] = {2, 3, 4, 5, 6};

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    void DropReward(const engine::Vector3& endPos);

    std::shared_ptr<BattleSpecialRewardEntityData> m_Data;
    fw::EntityHandle<PlayerSystem> m_TargetTrans;
    engine::Ref<engine::Transform> dropTran;
};

// One coin: launched towards its end point, it lands, rests until 2 s after its show and then flies to
// the squad; it hides when the squad is gone or within 1 of it.
class BattleSpecailRewardItemEntity : public SceneEntity {
public:
    static constexpr float FLY_SPEED = 17.f;

    bool IsDropComplete() const { return m_IsDropComplete; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    std::shared_ptr<BattleSpecialRewardEntityData> m_Data;
    fw::EntityHandle<PlayerSystem> m_TargetTrans;
    bool m_IsDropComplete = false;
    engine::Ref<engine::RigidBody> m_Rigibody;
    engine::Ref<engine::Collider> m_Collider;
    float m_FlyTimer = 0.f;
};

} // namespace game
