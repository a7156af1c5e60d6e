#pragma once
// A guide step's form closed.
#include "framework/GameEventDecl.h"

#define GAME_UIGUIDECLOSEEVENTARGS_FIELDS(X) X(Keep, int, GuideId)

namespace game {

class UIGuideCloseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIGuideCloseEventArgs, "GameMain.UIGuideCloseEventArgs", GAME_UIGUIDECLOSEEVENTARGS_FIELDS)
};

} // namespace game
