#pragma once
// The chapter map finished a refresh or a move to the next chapter; the main page listens for it.
#include "framework/GameEventDecl.h"

namespace game {

class SceneChapterUpDateCompletEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(SceneChapterUpDateCompletEvent, "GameMain.SceneChapterUpDateCompletEvent",
                  FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
