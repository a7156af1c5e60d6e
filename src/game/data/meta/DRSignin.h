#pragma once
// One day of the eight-day sign-in cycle (Id 1000 + day): its reward in the first cycle and in the
// later ones.
#include "game/data/DataRow.h"

#define GAME_DRSIGNIN_COLUMNS(X)                                                                             \
    X(ListInt, SigninWeek)                                                                                   \
    X(ListListInt, SigninFollowup)

namespace game {

class DRSignin final : public DataRow<DRSignin> {
public:
    static constexpr const char* TableName = "Signin";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSIGNIN_COLUMNS)
};

} // namespace game
