#pragma once
// One slot of the sign-in cycle as the form shows it.
#include "game/heroes/VORewardInfo.h"

namespace game {

struct VOSigninInfo {
    int SignDayIndex = 0;
    // 0 not yet, 1 claimable, 2 claimed.
    int SignState = 0;
    VORewardInfo RewardInfo;
};

} // namespace game
