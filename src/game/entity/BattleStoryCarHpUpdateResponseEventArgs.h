#pragma once
// The story mode's guarded car took a hit: its HP after it. The mode shows it on the story form and
// fails the guard fight at 0.
#include "framework/GameEventDecl.h"

#define GAME_BATTLESTORYCARHPUPDATERESPONSEEVENTARGS_FIELDS(X) X(Keep, int, CurrentHp)

namespace game {

class BattleStoryCarHpUpdateResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleStoryCarHpUpdateResponseEventArgs, "GameMain.BattleStoryCarHpUpdateResponseEventArgs",
                  GAME_BATTLESTORYCARHPUPDATERESPONSEEVENTARGS_FIELDS)
};

} // namespace game
