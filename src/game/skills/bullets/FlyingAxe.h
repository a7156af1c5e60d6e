#pragma once
// The axe a boss throws at its target: a rigid body launched on a ballistic arc, which hurts every hero
// it passes through (the same hero again each time it re-enters) and the injurable scene objects near it,
// until it comes down below world height 0.5; there it lies still and harmless, its fly sound stopped and
// its animator's "IsGround" set, until its life ends. A hit never hides it.
#include <memory>

#include "engine/core/Ref.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/skills/bullets/BulletBase.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
} // namespace engine

namespace game {

class FlyingAxe : public BulletBase {
public:
    static constexpr int FlySound = 20910;
    static constexpr float GroundHeight = 0.5f;
    static constexpr float InjureRadius = 1.f;
    static constexpr float Lift = 3.f;

    // The launch velocity toward the aimed point from the launch point.
    static engine::Vector3 LaunchVelocity(const engine::Vector3& from, const engine::Vector3& endPos,
                                          float speed);

    // The bullet base's hit on the object with the axe's record.
    void HitTarget(engine::GameObject& object);
    bool IsLanded() const { return m_Landed; }
    const std::shared_ptr<FlyingAxeData>& Data() const { return m_Data; }

    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::RigidBody> m_Rigidbody;
    std::shared_ptr<FlyingAxeData> m_Data;
    float m_LifeTimer = 0.f;
    engine::Ref<engine::Animator> m_Animator;
    int soundId = 0;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool m_Landed = false;
};

#define GAME_FLYING_AXE(X) X(FlyingAxe)

} // namespace game
