#pragma once
// What the offline reward form shows of the current offline level: the day's quick hang-up counts and
// the next price, the rates per unit and what a collection would give now.
#include <vector>

#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class VOOffLineRewardInfo {
public:
    // Paid quick hang-ups a day (VIP included).
    int HangupNum = 0;
    // The diamond price of the next paid quick hang-up; 0 while the free one is left or none is.
    int HangupDiam = 0;
    // Advertisement quick hang-ups left today (not clamped).
    int HangUpNum_Ad = 0;
    // Energy quick hang-ups left today.
    int HangUpNum_Energy = 0;
    // The per-minute items followed by the per-half-hour items, amounts per unit.
    std::vector<VOItemInfo> TitleReward;
    // What a collection now would give, VIP bonus included.
    std::vector<VOUIItemInfo> Reward;
};

} // namespace game
