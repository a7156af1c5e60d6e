#pragma once
// One vault that fills with diamonds as battles are played, and the offer that opens it.
#include "game/data/DataRow.h"

#define GAME_DRVAULTLIB_COLUMNS(X)                                                                           \
    X(int, RechargeId)                                                                                       \
    X(int, Rewardcap)                                                                                        \
    X(int, Initreward)                                                                                       \
    X(int, Rewardeachtime)                                                                                   \
    X(int, Safetime)

namespace game {

class DRVaultLib final : public DataRow<DRVaultLib> {
public:
    static constexpr const char* TableName = "VaultLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRVAULTLIB_COLUMNS)
};

} // namespace game
