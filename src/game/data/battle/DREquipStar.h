/*
 * Lists the steps by which a piece gains stars. EquipStarPhase stands beside EquipStar, so one
 * star can span several rows of the same EquipId.
 */
#pragma once
// One star step of an equipment piece. Loaded, not read.
#include <string>

#include "game/data/DataRow.h"

// EquipStarFactor is one float and EquipStarFactorAdd a list of ints, so using both in one sum
// means picking an entry first. The costs differ in the same way: EquipStarCostFirst is a single
// int and EquipStarCostSecond a list.
#define GAME_DREQUIPSTAR_COLUMNS(X)                                                                          \
    X(int, EquipId)                                                                                          \
    X(int, EquipStar)                                                                                        \
    X(int, EquipStarPhase)                                                                                   \
    X(float, EquipStarFactor)                                                                                \
    X(ListInt, EquipStarFactorAdd)                                                                           \
    X(int, EquipLeveLimit)                                                                                   \
    X(int, SkillLevel)                                                                                       \
    X(int, EquipStarCostFirst)                                                                               \
    X(ListInt, EquipStarCostSecond)

namespace game {

class DREquipStar final : public DataRow<DREquipStar> {
public:
    static constexpr const char* TableName = "EquipStar";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DREQUIPSTAR_COLUMNS)
};

} // namespace game
