#pragma once
// The weighted libraries of a recruitment banner: LibWeight picks one of the eight libraries by
// position (see LibWeight.h), then an entry of that library is drawn. Role2Lib2 also forms the numbered
// group Role2Lib.
#include "game/data/DataRow.h"

#define GAME_DRRECRUITLIB_COLUMNS(X)                                                                         \
    X(ListInt, LibWeight)                                                                                    \
    X(ListListInt, NormalLib)                                                                                \
    X(ListListInt, ExpItemLib)                                                                               \
    X(ListListInt, StarItemLib)                                                                              \
    X(ListListInt, RoleCardLib)                                                                              \
    X(ListListInt, EquipCardLib)                                                                             \
    X(ListListInt, Role1Lib)                                                                                 \
    X(ListListInt, Role2Lib2)                                                                                \
    X(ListListInt, Role3Lib)                                                                                 \
    X(ListListInt, BigGuarantLib)                                                                            \
    X(ListInt, ProbabilityUp)

#define GAME_DRRECRUITLIB_GROUPS(G) G(Role2Lib, ListListInt)

namespace game {

class DRRecruitLib final : public DataRow<DRRecruitLib> {
public:
    static constexpr const char* TableName = "RecruitLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRECRUITLIB_COLUMNS)
    GAME_DATA_ROW_GROUPS(GAME_DRRECRUITLIB_GROUPS)
};

} // namespace game
