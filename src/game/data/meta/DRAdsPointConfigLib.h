#pragma once
// An advertisement placement point of the seven-day advertisement reward and its target watch count.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRADSPOINTCONFIGLIB_COLUMNS(X)                                                                  \
    X(int, AdTotalCount)                                                                                     \
    X(std::string, AdTitle)

namespace game {

class DRAdsPointConfigLib final : public DataRow<DRAdsPointConfigLib> {
public:
    static constexpr const char* TableName = "AdsPointConfigLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRADSPOINTCONFIGLIB_COLUMNS)
};

} // namespace game
