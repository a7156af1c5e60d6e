/*
 * Makes each normally built context the one Current() returns, while the idle fallback stays
 * unregistered.
 */
#include "game/entity/BattleContext.h"

#include "game/entity/IBattleRoleGroup.h"
#include "game/heroes/NewRoleManager.h"

namespace game {

BattleContext::BattleContext() {
    s_Current = this;
}

BattleContext::~BattleContext() {
    // Only the registered context clears the pointer, so destroying an older one leaves its
    // successor current.
    if (s_Current == this) s_Current = nullptr;
}

BattleContext& BattleContext::Idle() {
    static BattleContext idle{IdleTag{}};
    return idle;
}

int BattleContext::GetRoleNumber() const {
    return NewRoleManager::Instance().GetTeamRoleNum();
}

PlayerSystem* BattleContext::GetMainRole() const {
    IBattleRoleGroup* group = BattleRoleGroup();
    return group ? group->GetMainRole() : nullptr;
}

} // namespace game
