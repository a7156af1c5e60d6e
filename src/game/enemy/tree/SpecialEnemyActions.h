#pragma once
// The tree actions of the special kinds: the flower burrowing while the squad is beyond its sensing
// range and coming up next to it, the lift of a floating hit, and the fireman's skill marker.
#include <memory>

#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "game/enemy/tree/EnemyTreeTypes.h"

namespace engine {
class Transform;
}

namespace game {

class Special_Flower;

// Fails while the squad is within the flower's sensing range (or there is none); else takes the flower
// underground (no bar, neither selectable nor hurtable, its Down clip) and succeeds.
class SpecialEnemyFlowerDown : public bt::Action {
public:
    void OnLoad() override;
    bt::Status OnUpdate() override;

    float sensingRange = 0.f;
    bool isUnderGround = false;
    float moveTimer = 3.f;
    float moveTime = 3.f;
    engine::Ref<engine::Transform> target;

private:
    engine::Ref<Special_Flower> enemy;
};

// Brings the flower up next to its target and runs until its "Show" clip is over; then the bar is back
// and it can be selected and hurt again.
class SpecialEnemyFlowerUp : public bt::Action {
public:
    void OnLoad() override;
    void OnStart() override;
    bt::Status OnUpdate() override;

    float upTimer = 0.f;
    float upTime = 0.f;

private:
    engine::Ref<Special_Flower> enemy;
};

// The lift of a hit on a special monster: a floating hit raises it (0.2 a tick when its rise is 0) up
// to 6 while it is held in the air, then it comes down 0.6 a tick and walks again.
class SpecialEnemyInAir : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("DamageInfo", DamageInfo); }

    SharedDamageInfo DamageInfo;

private:
    engine::Ref<Enemy> m_Enemy;
    float m_UpDis = 0.f;
    int m_BackFrame = 5;
    std::shared_ptr<game::DamageInfo> damageInfo;
};

class SpecialFiremanSkill1 : public bt::Action {};

void RegisterSpecialEnemyActions(bt::TaskRegistry& tasks);

} // namespace game
