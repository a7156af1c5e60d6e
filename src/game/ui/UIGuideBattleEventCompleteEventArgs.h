#pragma once
// A guide step inside a battle completed.
#include "framework/GameEventDecl.h"

namespace game {

class UIGuideBattleEventCompleteEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIGuideBattleEventCompleteEventArgs, "GameMain.UIGuideBattleEventCompleteEventArgs",
                  FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
