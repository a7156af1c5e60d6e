/*
 * Holds the stamina settings in the form of a table row; with 1001 as the one row in use, they act
 * as global settings, and a further row changes nothing.
 */
#pragma once
// The stamina rules; the game reads the row 1001 only.
#include <string>

#include "game/data/DataRow.h"

// Diamondconsumption is the one list here, and the other columns are single ints.
// Diamondconsumptiontimes is stored apart from it, so a change to either leaves the other as it
// was, and an index into the list has to be checked against the list's own length.
#define GAME_DRBATTLEENERGY_COLUMNS(X)                                                                       \
    X(int, Staminaupperlimit)                                                                                \
    X(int, Recoverytime)                                                                                     \
    X(int, Levelconsumption)                                                                                 \
    X(int, Dailycostconsumption)                                                                             \
    X(int, Hangingconsumption)                                                                               \
    X(int, Diamondconsumptiontimes)                                                                          \
    X(ListInt, Diamondconsumption)                                                                           \
    X(int, Advertisingfrequency)                                                                             \
    X(int, Diamondacquisition)                                                                               \
    X(int, Adacquisition)

namespace game {

class DRBattleEnergy final : public DataRow<DRBattleEnergy> {
public:
    static constexpr const char* TableName = "BattleEnergy";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEENERGY_COLUMNS)
};

} // namespace game
