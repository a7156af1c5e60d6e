#pragma once
// One day of the seven-day advertisement reward: the day's reward per week, the two advertisement
// counts of its extra rewards and the extra reward per week.
#include "game/data/DataRow.h"

#define GAME_DRSEVENDAYCONFIGLIB_COLUMNS(X)                                                                  \
    X(int, Days)                                                                                             \
    X(ListListInt, SigninFollowup)                                                                           \
    X(ListInt, RewardNode)                                                                                   \
    X(ListListInt, OtherRewards)

namespace game {

class DRSevenDayConfigLib final : public DataRow<DRSevenDayConfigLib> {
public:
    static constexpr const char* TableName = "SevenDayConfigLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSEVENDAYCONFIGLIB_COLUMNS)
};

} // namespace game
