#pragma once
// The boss warning opened: its type and the boss's monster id.
#include "framework/GameEventDecl.h"

#define GAME_UISHOWBOSSWARNINGFORMEVENTARGS_FIELDS(X)                                                        \
    X(Keep, int, Type)                                                                                       \
    X(Keep, int, MonsterId)

namespace game {

class UIShowBossWarningFormEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIShowBossWarningFormEventArgs, "GameMain.UIShowBossWarningFormEventArgs",
                  GAME_UISHOWBOSSWARNINGFORMEVENTARGS_FIELDS)
};

} // namespace game
