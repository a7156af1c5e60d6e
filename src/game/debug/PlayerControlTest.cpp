/*
 * Drag stores a direction and a run flag, and each physics step moves by them until a zero drag
 * clears both.
 */
#include "game/debug/PlayerControlTest.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

namespace game {

void PlayerControlTest::Drag(const engine::Vector3& direction) {
    // Normalizing makes drag length irrelevant to speed: (3, 0, 4) becomes (0.6, 0, 0.8).
    m_Direction = direction.Magnitude() > 0.f ? direction.Normalized() : engine::Vector3{};
    m_IsRun = direction.Magnitude() > 0.f;
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetBool("isRun", m_IsRun);
}

void PlayerControlTest::OnPhysicsStep() {
    if (!m_IsRun) return;
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + m_Direction * StepDistance);
}

} // namespace game
