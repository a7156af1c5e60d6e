/*
 * Records the toggle state, then mirrors it to the animator if there is one, so the fields are
 * right without it.
 */
#include "game/debug/MUIToggleTest.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace game {

void MUIToggleTest::SetOn(bool on) {
    m_IsOn = on;
    m_PlayedState = on ? "Btn_Share" : "None";
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) {
        animator->Play(m_PlayedState);
        animator->SetBool("SelectOn", on);
        animator->SetBool("isOn", on);
    }
}

} // namespace game
