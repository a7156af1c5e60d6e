#pragma once
// A week or month card: the product that buys it and what it pays out each day for how many days.
#include "game/data/DataRow.h"

#define GAME_DRSUPERCARDGIFTBAGLIB_COLUMNS(X)                                                                \
    X(int, MonthlyType)                                                                                      \
    X(int, RechargeId)                                                                                       \
    X(ListListInt, Rewards)                                                                                  \
    X(int, Rewarddays)                                                                                       \
    X(int, TotalReward)

namespace game {

class DRSuperCardGiftBagLib final : public DataRow<DRSuperCardGiftBagLib> {
public:
    static constexpr const char* TableName = "SuperCardGiftBagLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSUPERCARDGIFTBAGLIB_COLUMNS)
};

} // namespace game
