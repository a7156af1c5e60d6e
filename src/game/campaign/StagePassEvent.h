#pragma once
// A stage's battle has finished, whatever the result: stage type 1 for a chapter stage, 2 for a
// daily-mission stage.
#include "framework/GameEventDecl.h"
#include "game/campaign/BattleFinishResultEnum.h"

#define GAME_STAGEPASSEVENT_FIELDS(X)                                                                        \
    X(Keep, int, StageType)                                                                                  \
    X(Keep, int, ChapterId)                                                                                  \
    X(Keep, int, StageId)                                                                                    \
    X(Keep, ::game::BattleFinishResultEnum, ResultEnum)

namespace game {

class StagePassEvent final : public fw::GameEventArgs {
public:
    static constexpr int ChapterStage = 1;
    static constexpr int DailyMissionStage = 2;

    FW_GAME_EVENT(StagePassEvent, "GameMain.StagePassEvent", GAME_STAGEPASSEVENT_FIELDS)
};

} // namespace game
