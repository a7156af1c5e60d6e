#pragma once
// One VIP privilege: its kind of bonus, the rewards it applies to and its value.
#include "game/data/DataRow.h"

#define GAME_DRVIPPRIVILEGELIB_COLUMNS(X)                                                                    \
    X(int, PrivilegeType)                                                                                    \
    X(ListInt, RewardType)                                                                                   \
    X(int, Numerictype)                                                                                      \
    X(float, Numericalvalue)

namespace game {

class DRVipPrivilegeLib final : public DataRow<DRVipPrivilegeLib> {
public:
    static constexpr const char* TableName = "VipPrivilegeLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRVIPPRIVILEGELIB_COLUMNS)
};

} // namespace game
