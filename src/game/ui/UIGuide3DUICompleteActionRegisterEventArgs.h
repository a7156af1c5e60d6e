#pragma once
// Hands a guide step the action to run when its 3D part completes.
#include "framework/GameEventDecl.h"
#include <functional>

#define GAME_UIGUIDE3DUICOMPLETEACTIONREGISTEREVENTARGS_FIELDS(X)                                            \
    X(Keep, const std::function<void()>&, CompleteAction)

namespace game {

class UIGuide3DUICompleteActionRegisterEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIGuide3DUICompleteActionRegisterEventArgs,
                  "GameMain.UIGuide3DUICompleteActionRegisterEventArgs",
                  GAME_UIGUIDE3DUICOMPLETEACTIONREGISTEREVENTARGS_FIELDS)
};

} // namespace game
