#pragma once
// A form's opening animation completed.
#include "framework/GameEventDecl.h"

namespace game {

class UIPreAnimationCompleteEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIPreAnimationCompleteEventArgs, "GameMain.UIPreAnimationCompleteEventArgs",
                  FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
