/*
 * Declares the event that reports a successful load; it carries only the package's name, through
 * the field list handed to FW_GAME_EVENT.
 */
#pragma once
// A UI package's description file loaded.
#include "framework/GameEventDecl.h"
#include <string>

#define GAME_FGUIDESCDATALOADSUCCESSEVENTARGS_FIELDS(X) X(Keep, const std::string&, PackageName)

namespace game {

class FguiDescDataLoadSuccessEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(FguiDescDataLoadSuccessEventArgs, "GameMain.FguiDescDataLoadSuccessEventArgs",
                  GAME_FGUIDESCDATALOADSUCCESSEVENTARGS_FIELDS)
};

} // namespace game
