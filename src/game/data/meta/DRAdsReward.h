#pragma once
// A random box opened by an advertisement or a random-box item: LibWeight picks one of the eight
// libraries by position (see LibWeight.h). Role2Lib2 also forms the numbered group Role2Lib.
#include "game/data/DataRow.h"

#define GAME_DRADSREWARD_COLUMNS(X)                                                                          \
    X(ListInt, LibWeight)                                                                                    \
    X(ListListInt, NormalLib)                                                                                \
    X(ListListInt, ExpItemLib)                                                                               \
    X(ListListInt, StarItemLib)                                                                              \
    X(ListListInt, RoleCardLib)                                                                              \
    X(ListListInt, EquipCardLib)                                                                             \
    X(ListListInt, Role1Lib)                                                                                 \
    X(ListListInt, Role2Lib2)                                                                                \
    X(ListListInt, Role3Lib)

#define GAME_DRADSREWARD_GROUPS(G) G(Role2Lib, ListListInt)

namespace game {

class DRAdsReward final : public DataRow<DRAdsReward> {
public:
    static constexpr const char* TableName = "AdsReward";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRADSREWARD_COLUMNS)
    GAME_DATA_ROW_GROUPS(GAME_DRADSREWARD_GROUPS)
};

} // namespace game
