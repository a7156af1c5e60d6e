#pragma once
// The squad's poison state after a change: active while at least one hero is poisoned.
#include "framework/GameEventDecl.h"

#define GAME_BATTLEUIROLEPOISONINGRESPONSEEVENTARGS_FIELDS(X) X(Keep, bool, IsActive)

namespace game {

class BattleUIRolePoisoningResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleUIRolePoisoningResponseEventArgs, "GameMain.BattleUIRolePoisoningResponseEventArgs",
                  GAME_BATTLEUIROLEPOISONINGRESPONSEEVENTARGS_FIELDS)
};

} // namespace game
