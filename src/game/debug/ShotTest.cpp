/*
 * Turns the animator flag on once at start; an object without an Animator is left alone.
 */
#include "game/debug/ShotTest.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace game {

void ShotTest::OnStart() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetBool("IsAttack", true);
}

} // namespace game
