/*
 * Binds the columns of the NewWeaponFeature table to a row class: one macro lists them and the
 * class hands that list to GAME_DATA_ROW_COLUMNS. GetDRWeaponFeatureNew searches these rows by
 * SkillGroup and SkillLevel together and throws when no row has the pair, so a group needs a row
 * for each level that is asked for.
 */
#pragma once
// A weapon feature per skill group and level. Every weapon view needs the row of its group and level;
// its values are not read.

#include "game/data/DataRow.h"

// Each entry is a C++ type and a column name. The name becomes the accessor, as in r.SkillGroup(),
// so renaming an entry breaks the lookups that call it.
#define GAME_DRNEWWEAPONFEATURE_COLUMNS(X)                                                                   \
    X(int, SkillGroup)                                                                                       \
    X(int, SkillLevel)                                                                                       \
    X(float, Attack)                                                                                         \
    X(float, Range)                                                                                          \
    X(int, BulletNum)                                                                                        \
    X(int, BulletRow)                                                                                        \
    X(float, Angle)                                                                                          \
    X(int, Penetrate)                                                                                        \
    X(float, Repel)                                                                                          \
    X(float, ExplosionRange)

namespace game {

class DRNewWeaponFeature final : public DataRow<DRNewWeaponFeature> {
public:
    static constexpr const char* TableName = "NewWeaponFeature";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWWEAPONFEATURE_COLUMNS)
};

} // namespace game
