#pragma once
// A plot guide step completed.
#include "framework/GameEventDecl.h"

namespace game {

class UIGuideGutEventCompleteEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIGuideGutEventCompleteEventArgs, "GameMain.UIGuideGutEventCompleteEventArgs",
                  FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
