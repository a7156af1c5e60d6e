/*
 * Declares the SkillChipLib row type from a column macro. Unlike the weapon level, feature and
 * star rows, a chip is looked up by its row id alone: GetOneChipsLib throws for an unknown id, and
 * GetAllChipsLib returns the whole table without filtering by hero or skill.
 */
#pragma once
// A skill chip that can be bought for a hero skill: the skill, the kind and amount of its improvement,
// its diamond price and combat power.
#include <string>

#include "game/data/DataRow.h"

// The row id is not in this list, since Id() is available on rows without an entry. Roleid and
// SkillId are plain columns, so several chips can share the same hero and skill. Chipvalue is the
// one fractional column; price, level and combat power are whole numbers.
#define GAME_DRSKILLCHIPLIB_COLUMNS(X)                                                                       \
    X(int, Roleid)                                                                                           \
    X(int, SkillId)                                                                                          \
    X(int, Chipsequencing)                                                                                   \
    X(int, Chiptype)                                                                                         \
    X(int, CalculationType)                                                                                  \
    X(float, Chipvalue)                                                                                      \
    X(int, UnlockDiamonds)                                                                                   \
    X(int, UnlockLevel)                                                                                      \
    X(int, ChipIcon)                                                                                         \
    X(int, ChipCE)                                                                                           \
    X(std::string, Name)                                                                                     \
    X(std::string, Describe)

namespace game {

class DRSkillChipLib final : public DataRow<DRSkillChipLib> {
public:
    static constexpr const char* TableName = "SkillChipLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSKILLCHIPLIB_COLUMNS)
};

} // namespace game
