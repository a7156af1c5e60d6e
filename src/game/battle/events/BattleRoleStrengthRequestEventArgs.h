#pragma once
// A growth drop or a strength item asks to strengthen a hero (nobody acts on it yet).
#include "framework/GameEventDecl.h"

#define GAME_BATTLEROLESTRENGTHREQUESTEVENTARGS_FIELDS(X) X(Keep, int, RoleId)

namespace game {

class BattleRoleStrengthRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRoleStrengthRequestEventArgs, "GameMain.BattleRoleStrengthRequestEventArgs",
                  GAME_BATTLEROLESTRENGTHREQUESTEVENTARGS_FIELDS)
};

} // namespace game
