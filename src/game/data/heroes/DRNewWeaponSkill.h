/*
 * Declares the NewWeaponSkill row type in the same way as its sibling tables, with a column macro
 * expanded inside the class. The ten columns from SkillGroup to ExplosionRange repeat those of
 * DRNewWeaponFeature in type, name and order; the name, the description and OtherParams are extra.
 */
#pragma once
// A weapon skill per skill group and level. The game keeps it loadable but reads none of it.
#include <string>

#include "game/data/DataRow.h"

// Macros ignore namespaces, so the list carries the row's name to stay apart from the other column
// lists. Its types are resolved where it is expanded, inside namespace game, which is why
// ListString needs no qualifier here.
#define GAME_DRNEWWEAPONSKILL_COLUMNS(X)                                                                     \
    X(std::string, SkillName)                                                                                \
    X(std::string, SkillDesc)                                                                                \
    X(int, SkillGroup)                                                                                       \
    X(int, SkillLevel)                                                                                       \
    X(float, Attack)                                                                                         \
    X(float, Range)                                                                                          \
    X(int, BulletNum)                                                                                        \
    X(int, BulletRow)                                                                                        \
    X(float, Angle)                                                                                          \
    X(int, Penetrate)                                                                                        \
    X(float, Repel)                                                                                          \
    X(float, ExplosionRange)                                                                                 \
    X(ListString, OtherParams)

namespace game {

class DRNewWeaponSkill final : public DataRow<DRNewWeaponSkill> {
public:
    static constexpr const char* TableName = "NewWeaponSkill";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWWEAPONSKILL_COLUMNS)
};

} // namespace game
