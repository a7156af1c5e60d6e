#pragma once
// A UI-wide notification: its kind and parameters (empty when the kind carries none). Handlers read
// NotifyType first and ignore every other kind.
#include "framework/GameEventDecl.h"
#include "game/ui/UINotifyType.h"
#include <any>
#include <vector>

#define GAME_UINOTIFYEVENTARGS_FIELDS(X)                                                                     \
    X(Keep, UINotifyType, NotifyType)                                                                        \
    X(Keep, const std::vector<std::any>&, ParamList)

namespace game {

class UINotifyEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UINotifyEventArgs, "GameMain.UINotifyEventArgs", GAME_UINOTIFYEVENTARGS_FIELDS)
};

} // namespace game
