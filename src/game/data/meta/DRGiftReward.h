#pragma once
// A gift pack that opens on a trigger (a hero level, a lost or won stage) for a while.
#include "game/data/DataRow.h"

#define GAME_DRGIFTREWARD_COLUMNS(X)                                                                         \
    X(int, RechargeType)                                                                                     \
    X(int, GiftId)                                                                                           \
    X(ListListInt, Condition)                                                                                \
    X(int, Duration)                                                                                         \
    X(int, TitleType)                                                                                        \
    X(int, ShowRoleSpineId)

namespace game {

class DRGiftReward final : public DataRow<DRGiftReward> {
public:
    static constexpr const char* TableName = "GiftReward";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRGIFTREWARD_COLUMNS)
};

} // namespace game
