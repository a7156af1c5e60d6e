#pragma once
// A scene configuration has been loaded and cached under its id for its mode.
#include "framework/GameEventDecl.h"
#include "game/data/BattleModeEnum.h"

#define GAME_SCENECONFIGLOADSUCCESSEVENTARGS_FIELDS(X)                                                       \
    X(Private, int, SceneConfigId)                                                                           \
    X(Private, BattleModeEnum, BattleMode)                                                                   \
    X(Private, int, SubType)

namespace game {

class SceneConfigLoadSuccessEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(SceneConfigLoadSuccessEventArgs, "GameMain.SceneConfigLoadSuccessEventArgs",
                  GAME_SCENECONFIGLOADSUCCESSEVENTARGS_FIELDS)
};

} // namespace game
