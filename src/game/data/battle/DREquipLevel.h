/*
 * Spreads the attributes of a piece over its levels. A row holds the values for one EquipId at one
 * EquipLevel, so a piece with 20 levels takes 20 rows, and it takes both columns together to tell
 * which step a row describes.
 */
#pragma once
// One level of an equipment piece. Loaded, not read.
#include <string>

#include "game/data/DataRow.h"

// CritRate is an int here and a float in DRMiniGun, so do not carry a value from one table to the
// other by column name alone. AttackSpeed and MoveSpeed are the only floats, and a fraction in the
// other columns has no place to go.
#define GAME_DREQUIPLEVEL_COLUMNS(X)                                                                         \
    X(int, EquipId)                                                                                          \
    X(int, EquipLevel)                                                                                       \
    X(int, Attack)                                                                                           \
    X(float, AttackSpeed)                                                                                    \
    X(int, Hp)                                                                                               \
    X(int, Defense)                                                                                          \
    X(int, Shield)                                                                                           \
    X(int, CritRate)                                                                                         \
    X(int, CritBoost)                                                                                        \
    X(int, CritResist)                                                                                       \
    X(float, MoveSpeed)                                                                                      \
    X(int, EquipLevelCostFirst)                                                                              \
    X(int, EquipLevelCostSecond)

namespace game {

// The DR prefix keeps the class name apart from the EquipLevel column, which has the same name as
// the table.
class DREquipLevel final : public DataRow<DREquipLevel> {
public:
    static constexpr const char* TableName = "EquipLevel";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DREQUIPLEVEL_COLUMNS)
};

} // namespace game
