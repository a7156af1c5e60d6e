/*
 * Feeds the hero meshes' animators and passes their clip events on. RoleAnimController writes
 * blend values or the death flag to each live animator in its list, while RoleAnimEvent looks a
 * message name up in a table and raises the matching handler list.
 */
#include "game/entity/RoleAnimController.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/entity/BattleContext.h"
#include "game/entity/PlayerSystem.h"

namespace game {

void RoleAnimController::PlayerMoveAnimation(float d) {
    PlayerSystem* main = BattleContext::Current().GetMainRole();
    if (main == nullptr) return;
    engine::Transform* facing = main->GetPlayerForward();
    if (facing == nullptr) return;
    const engine::Vector3 f = facing->Forward();
    const float dt = engine::Time::DeltaTime();
    for (const engine::Ref<engine::Animator>& ref : m_Animators) {
        engine::Animator* animator = ref.Get();
        if (animator == nullptr) continue;
        const engine::Transform& t = animator->GetTransform();
        // A mesh turned 90 degrees to the right of the squad's facing gets LeftRight -1 and
        // FowardBack 0 for d = 1, so it steps sideways while the squad goes ahead.
        animator->SetFloat(LeftRight, engine::Vector3::Dot(t.Right(), f) * d, BlendDampTime, dt);
        animator->SetFloat(FowardBack, engine::Vector3::Dot(t.Forward(), f) * d, BlendDampTime, dt);
    }
}

void RoleAnimController::PlayDie() {
    for (const engine::Ref<engine::Animator>& ref : m_Animators)
        if (engine::Animator* animator = ref.Get()) animator->SetBool(IsDead, true);
}

bool RoleAnimEvent::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    (void)args;
    struct Entry {
        std::string_view name;
        engine::HandlerList<> RoleAnimEvent::*list;
    };
    // Maps names to member pointers, so a new event needs a handler list and a row here.
    static constexpr Entry entries[] = {
        {"OnStartFire", &RoleAnimEvent::OnStartFireEvent},
        {"OnUseSkillStart", &RoleAnimEvent::OnUseSkillStartEvent},
        {"OnUseSkillRelease", &RoleAnimEvent::OnUseSkillReleaseEvent},
        {"OnUseSkillEnd", &RoleAnimEvent::OnUseSkillEndEvent},
        {"MoveStep1", &RoleAnimEvent::OnStep1Event},
        {"MoveStep2", &RoleAnimEvent::OnStep2Event},
        {"MoveBackStep1", &RoleAnimEvent::OnStepBack1Event},
        {"MoveBackStep2", &RoleAnimEvent::OnStepBack2Event},
    };
    for (const Entry& entry : entries) {
        if (entry.name != name) continue;
        (this->*entry.list).Invoke("RoleAnimEvent");
        return true;
    }
    // An unknown name returns false, with no callback raised.
    return false;
}

} // namespace game
