/*
 * Carries a single int, Progress, as the payload of a game event; GameEventDecl's macros build the
 * event class from the field list.
 */
#pragma once
// The loading page's progress, in percent.
#include "framework/GameEventDecl.h"

// The list that FW_GAME_EVENT expands, so a further payload value is added here.
#define GAME_LOADINGFORMUPDATEPROGRESSEVENTARGS_FIELDS(X) X(Keep, int, Progress)

namespace game {

class LoadingFormUpdateProgressEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(LoadingFormUpdateProgressEventArgs, "GameMain.LoadingFormUpdateProgressEventArgs",
                  GAME_LOADINGFORMUPDATEPROGRESSEVENTARGS_FIELDS)
};

} // namespace game
