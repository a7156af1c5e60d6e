#pragma once
// The team formation opened.
#include "framework/GameEventDecl.h"

namespace game {

class UIOpenFormationEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIOpenFormationEventArgs, "GameMain.UIOpenFormationEventArgs", FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
