/*
 * Declares the event that reports a failed load, carrying the package's name and the error
 * message, with its fields listed once in a macro that FW_GAME_EVENT receives.
 */
#pragma once
// A UI package's description file failed to load.
#include "framework/GameEventDecl.h"
#include <string>

// Every line but the last needs its trailing backslash to stay in the list.
#define GAME_FGUIDESCDATALOADFAILUREEVENTARGS_FIELDS(X)                                                      \
    X(Keep, const std::string&, PackageName)                                                                 \
    X(Keep, const std::string&, ErrorMessage)

namespace game {

class FguiDescDataLoadFailureEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(FguiDescDataLoadFailureEventArgs, "GameMain.FguiDescDataLoadFailureEventArgs",
                  GAME_FGUIDESCDATALOADFAILUREEVENTARGS_FIELDS)
};

} // namespace game
