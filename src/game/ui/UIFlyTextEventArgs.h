#pragma once
// A toast: with FlyActive the toast form shows Content, without it hides the toast.
#include "framework/GameEventDecl.h"
#include <string>

#define GAME_UIFLYTEXTEVENTARGS_FIELDS(X)                                                                    \
    X(Keep, const std::string&, Content)                                                                     \
    X(Keep, bool, FlyActive)

namespace game {

class UIFlyTextEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIFlyTextEventArgs, "GameMain.UIFlyTextEventArgs", GAME_UIFLYTEXTEVENTARGS_FIELDS)
};

} // namespace game
