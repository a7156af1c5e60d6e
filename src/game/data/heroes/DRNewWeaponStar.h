/*
 * Declares the NewWeaponStar row type, whose key is made of three columns: WeaponId, WeaponStar
 * and WeaponStarPhase. GetDRWeaponStarByRoleNew compares all three and throws on a miss, so each
 * phase of a star needs its own row.
 */
#pragma once
// A weapon at one star and star phase: models, attribute factor, level cap, feature level and star-up cost.

#include "game/data/DataRow.h"

// A comma inside a type would split the macro argument, so nested lists go in under an alias such
// as ListListInt. The spelling WeaponLeveLimit is part of the accessor's name and has to match at
// every use.
#define GAME_DRNEWWEAPONSTAR_COLUMNS(X)                                                                      \
    X(int, WeaponId)                                                                                         \
    X(ListInt, WeaponAssetId)                                                                                \
    X(int, WeaponStar)                                                                                       \
    X(int, WeaponStarPhase)                                                                                  \
    X(float, WeaponStarFactor)                                                                               \
    X(ListInt, WeaponStarFactorAdd)                                                                          \
    X(int, WeaponLeveLimit)                                                                                  \
    X(int, SkillLevel)                                                                                       \
    X(int, WeaponStarCostFirst)                                                                              \
    X(ListListInt, WeaponStarCostSecond)

namespace game {

class DRNewWeaponStar final : public DataRow<DRNewWeaponStar> {
public:
    static constexpr const char* TableName = "NewWeaponStar";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWWEAPONSTAR_COLUMNS)
};

} // namespace game
