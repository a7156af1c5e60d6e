#pragma once
// A star passive that a hero brings into battle from its star rank: its kind, text and parameters.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRSTARSKILLLIB_COLUMNS(X)                                                                       \
    X(int, TypeID)                                                                                           \
    X(std::string, EffectDesID)                                                                              \
    X(ListFloat, Data)                                                                                       \
    X(int, Priority)

namespace game {

class DRStarSkillLib final : public DataRow<DRStarSkillLib> {
public:
    static constexpr const char* TableName = "StarSkillLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSTARSKILLLIB_COLUMNS)
};

} // namespace game
