#pragma once
// Between the hero entity and its animators. RoleAnimController drives the animators of the squad's hero
// meshes with blend values that say where each hero moves relative to where it looks ("FowardBack",
// "LeftRight"), and plays the death ("IsDead"). RoleAnimEvent, on the model root, turns the animation
// events of the hero clips into callbacks the hero logic listens to.
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/TouchJoystick.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace game {

class RoleAnimController : public engine::Behaviour {
public:
    static constexpr const char* FowardBack = "FowardBack";
    static constexpr const char* LeftRight = "LeftRight";
    static constexpr const char* IsDead = "IsDead";
    static constexpr float BlendDampTime = 0.1f;

    RoleAnimController() = default;
    RoleAnimController(const RoleAnimController& other) : Behaviour(other) {}

    // Replaces the list.
    void InitAnimator(std::vector<engine::Ref<engine::Animator>> animators) {
        m_Animators = std::move(animators);
    }
    const std::vector<engine::Ref<engine::Animator>>& Animators() const { return m_Animators; }
    // Nothing without a main role. For every animator: LeftRight = dot(its right, F) x d and FowardBack =
    // dot(its forward, F) x d, F the squad's facing, both damped over 0.1 s with the frame time.
    void PlayerMoveAnimation(float d);
    // "IsDead" on every animator.
    void PlayDie();
    void SetPlaySpeed(float speed) { (void)speed; }
    bool GetIsMove() const { return true; }
    void ResetMoveState() {}

private:
    std::vector<engine::Ref<engine::Animator>> m_Animators;
};

class RoleAnimEvent : public engine::Behaviour {
public:
    RoleAnimEvent() = default;
    RoleAnimEvent(const RoleAnimEvent& other) : Behaviour(other) {}

    // OnStartFire, OnUseSkillStart, OnUseSkillRelease, OnUseSkillEnd, MoveStep1, MoveStep2,
    // MoveBackStep1 and MoveBackStep2 raise their callbacks.
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    engine::HandlerList<> OnUseSkillStartEvent;
    engine::HandlerList<> OnUseSkillReleaseEvent;
    engine::HandlerList<> OnUseSkillEndEvent;
    engine::HandlerList<> OnStartFireEvent;
    engine::HandlerList<> OnStep1Event;
    engine::HandlerList<> OnStep2Event;
    engine::HandlerList<> OnStepBack1Event;
    engine::HandlerList<> OnStepBack2Event;
};

} // namespace game
