/*
 * Gives the gun's attributes by strength, so finding the row is plain arithmetic: hero levels of
 * 4, 6 and 2 add up to 12 and lead to Id 10012.
 */
#pragma once
// One strength of the mini-gun (Id 10000 plus the team's hero levels): its attributes.
#include <string>

#include "game/data/DataRow.h"

// GunLevel is an ordinary column and not the key, so a lookup goes by Id. AttackSpeed and CritRate
// are floats and the other five columns ints.
#define GAME_DRMINIGUN_COLUMNS(X)                                                                            \
    X(int, GunLevel)                                                                                         \
    X(int, Attack)                                                                                           \
    X(float, AttackSpeed)                                                                                    \
    X(int, Hp)                                                                                               \
    X(int, Defense)                                                                                          \
    X(float, CritRate)                                                                                       \
    X(int, CritBoost)

namespace game {

class DRMiniGun final : public DataRow<DRMiniGun> {
public:
    static constexpr const char* TableName = "MiniGun";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRMINIGUN_COLUMNS)
};

} // namespace game
