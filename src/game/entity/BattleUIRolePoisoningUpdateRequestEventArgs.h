#pragma once
// A hero's poison state changed: +1 when a poison took hold, -1 when one wore off.
#include "framework/GameEventDecl.h"

#define GAME_BATTLEUIROLEPOISONINGUPDATEREQUESTEVENTARGS_FIELDS(X) X(Keep, int, ChangeNumber)

namespace game {

class BattleUIRolePoisoningUpdateRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleUIRolePoisoningUpdateRequestEventArgs,
                  "GameMain.BattleUIRolePoisoningUpdateRequestEventArgs",
                  GAME_BATTLEUIROLEPOISONINGUPDATEREQUESTEVENTARGS_FIELDS)
};

} // namespace game
