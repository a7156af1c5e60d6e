/*
 * Carries three ints from a field list macro that FW_GAME_EVENT turns into the event's members.
 */
#pragma once
// A hero ended its second skill (nothing sends it yet).
#include "framework/GameEventDecl.h"

// The entity's id comes before the hero's, and both are plain ints, so swapping them would still
// compile.
#define GAME_BATTLEROLEENDUSESKILL2EVENTARGS_FIELDS(X)                                                       \
    X(Keep, int, RoleEntityId)                                                                               \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, SkillId)

namespace game {

class BattleRoleEndUseSkill2EventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleEndUseSkill2EventArgs, "GameMain.BattleRoleEndUseSkill2EventArgs",
                  GAME_BATTLEROLEENDUSESKILL2EVENTARGS_FIELDS)
};

} // namespace game
