#pragma once
// A star passive that a hero brings into battle from its star rank: its kind, text and parameters.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRSTARSKILLLIB_COLUMNS(X)                                                                       \
    X(int, TypeID)                                                                                           \
    X(std::string, EffectDesID)                                                                              \
    X(ListFloat, Data)                                                                                       \
    X(int, Priority)

// Every kind of star passive with the number of parameters it reads from Data, by position:
// X(kind, parameters). The kill kinds (1002, 1007, 1008) read a kill step N first, which must be at
// least 1.
#define GAME_STAR_SKILL_KINDS(X)                                                                             \
    X(1001, 1)                                                                                               \
    X(1002, 3)                                                                                               \
    X(1003, 3)                                                                                               \
    X(1004, 1)                                                                                               \
    X(1005, 1)                                                                                               \
    X(1006, 1)                                                                                               \
    X(1007, 3)                                                                                               \
    X(1008, 3)                                                                                               \
    X(1009, 5)

namespace game {

// The number of parameters a kind of star passive reads; -1 for no kind.
constexpr int StarSkillParameterCount(int kind) {
#define GAME_STAR_SKILL_KIND_COUNT(Kind, Count)                                                              \
    if (kind == Kind) return Count;
    GAME_STAR_SKILL_KINDS(GAME_STAR_SKILL_KIND_COUNT)
#undef GAME_STAR_SKILL_KIND_COUNT
    return -1;
}
// The kinds whose first parameter is a kill step.
constexpr bool IsStarSkillKillKind(int kind) {
    return kind == 1002 || kind == 1007 || kind == 1008;
}

class DRStarSkillLib final : public DataRow<DRStarSkillLib> {
public:
    static constexpr const char* TableName = "StarSkillLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSTARSKILLLIB_COLUMNS)
};

} // namespace game
