#pragma once
// The chest reveal scene has loaded: its quality colouring takes the step (0 to 5, the best quality
// drawn less one), then its chest accepts taps.
#include "framework/GameEventDecl.h"

#define GAME_RECRUITREVEALEVENTARGS_FIELDS(X) X(Reset, int, QualityStep)

namespace game {

class RecruitRevealEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(RecruitRevealEventArgs, "GameMain.RecruitRevealEventArgs",
                  GAME_RECRUITREVEALEVENTARGS_FIELDS)
};

} // namespace game
