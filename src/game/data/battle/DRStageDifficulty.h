/*
 * Declares one stage's row of factors, which MonsterStrengthening::Apply combines with a monster
 * row to get the attributes used in battle.
 */
#pragma once
// The factors a playable stage applies to every monster of its battle and to its money drop.
#include <string>

#include "game/data/DataRow.h"

// Despite the ending Add, the attribute columns are multiplied in, not added: AttackAdd 1.5 turns
// an Attack of 200 into 300, 1 changes nothing and 0 wipes the attribute out. MoveSpeedAdd is the
// exception in handling, since Apply passes it on as a separate multiple. MoneyDropAdd plays no
// part in Apply.
#define GAME_DRSTAGEDIFFICULTY_COLUMNS(X)                                                                    \
    X(int, ChapterStageId)                                                                                   \
    X(float, AttackAdd)                                                                                      \
    X(float, HpAdd)                                                                                          \
    X(float, AttackSpeedAdd)                                                                                 \
    X(float, DefenseAdd)                                                                                     \
    X(float, ShieldAdd)                                                                                      \
    X(float, CritRateAdd)                                                                                    \
    X(float, CritBoostAdd)                                                                                   \
    X(float, CritResistAdd)                                                                                  \
    X(float, MoveSpeedAdd)                                                                                   \
    X(float, MoneyDropAdd)

namespace game {

class DRStageDifficulty final : public DataRow<DRStageDifficulty> {
public:
    static constexpr const char* TableName = "StageDifficulty";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSTAGEDIFFICULTY_COLUMNS)
};

} // namespace game
