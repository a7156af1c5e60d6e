/*
 * Carries three ids and a target reference, listed once in a field macro that FW_GAME_EVENT turns
 * into the event's members.
 */
#pragma once
// A hero began its second skill at a target (nothing sends it yet).
#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "framework/GameEventDecl.h"

// Target refers to the transform itself and not to a position, so a handler reads where the target
// stands at that moment.
#define GAME_BATTLEROLESTARTUSESKILL2EVENTARGS_FIELDS(X)                                                     \
    X(Keep, int, RoleEntityId)                                                                               \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, SkillId)                                                                                    \
    X(Keep, engine::Ref<engine::Transform>, Target)

namespace game {

class BattleRoleStartUseSkill2EventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleStartUseSkill2EventArgs, "GameMain.BattleRoleStartUseSkill2EventArgs",
                  GAME_BATTLEROLESTARTUSESKILL2EVENTARGS_FIELDS)
};

} // namespace game
