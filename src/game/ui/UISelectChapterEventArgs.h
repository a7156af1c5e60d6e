#pragma once
// A chapter was picked on the chapter map or the chapter list.
#include "framework/GameEventDecl.h"

#define GAME_UISELECTCHAPTEREVENTARGS_FIELDS(X) X(Keep, int, ChapterId)

namespace game {

class UISelectChapterEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UISelectChapterEventArgs, "GameMain.UISelectChapterEventArgs",
                  GAME_UISELECTCHAPTEREVENTARGS_FIELDS)
};

} // namespace game
