#pragma once
// One recruitment banner at one recruitment level: its ticket, the library it draws from and
// the time window in which it is offered.
#include "game/data/DataRow.h"

#define GAME_DRRECRUITCARD_COLUMNS(X)                                                                        \
    X(int, RecruitGroup)                                                                                     \
    X(int, RecruitLevel)                                                                                     \
    X(float, RecruitFactor)                                                                                  \
    X(int, RecruitUnlock)                                                                                    \
    X(int, RecruitCost)                                                                                      \
    X(int, RecruitLib)                                                                                       \
    X(DataDateTime, RecruitStart)                                                                            \
    X(DataDateTime, RecruitEnd)

namespace game {

class DRRecruitCard final : public DataRow<DRRecruitCard> {
public:
    static constexpr const char* TableName = "RecruitCard";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRECRUITCARD_COLUMNS)
};

} // namespace game
