#pragma once
// How a guide step is played: a manual step runs until some code completes it; the others show the
// guide form, and a soft-click step left open counts as done at the next start.
namespace game {

enum class NewGuideType {
    MANUAL_COMPLETE = 0,
    HARD_CLICK = 1,
    HARD_LONG_TAP = 2,
    SOFT_CLICK = 3,
    SPECIAL_GUIDE_1 = 101,
    SPECIAL_GUIDE_2 = 102
};

} // namespace game
