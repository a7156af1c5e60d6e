#pragma once
// One VIP grade: the experience to reach it, its privileges, its privilege gift and its daily pack.
// Rows stand in grade order with consecutive ids; the first row is grade 0.
#include "game/data/DataRow.h"

#define GAME_DRVIP_COLUMNS(X)                                                                                \
    X(int, VIPgrade)                                                                                         \
    X(int, Levelupexperience)                                                                                \
    X(ListInt, VIPprivilege)                                                                                 \
    X(int, VIPgiftbag)                                                                                       \
    X(int, Dailypack)                                                                                        \
    X(ListInt, Newfeatures)                                                                                  \
    X(int, Previewfunction)                                                                                  \
    X(ListInt, Upfeatures)

namespace game {

class DRVip final : public DataRow<DRVip> {
public:
    static constexpr const char* TableName = "Vip";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRVIP_COLUMNS)
};

} // namespace game
