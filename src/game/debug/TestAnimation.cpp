/*
 * Polls three keys each frame and turns a press into an animator state. Keys pressed in the same
 * frame are handled in the order F, G, H, so the last of them is what m_LastState keeps.
 */
#include "game/debug/TestAnimation.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/animation/Animator.h"

namespace game {

std::string TestAnimation::StateForKey(const std::string& key) {
    if (key == "F") return "Skill_3";
    if (key == "G") return "Skill_3_1";
    if (key == "H") return "Skill_3_2";
    return {};
}

void TestAnimation::PressKey(const std::string& key) {
    std::string state = StateForKey(key);
    if (state.empty()) return;
    // Recorded before the animator lookup, so it changes even on an object without an Animator.
    m_LastState = state;
    auto* animator = GetGameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    if (key == "F")
        animator->Play(state);
    else
        animator->CrossFade(state, FadeSeconds);
}

void TestAnimation::OnFrameUpdate() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    for (const char* key : {"F", "G", "H"})
        if (input->KeyPressed(key)) PressKey(key);
}

} // namespace game
