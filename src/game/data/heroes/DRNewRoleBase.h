/*
 * Holds what is fixed for a hero whatever its progress, while the values that change with level or
 * star have row types of their own in DRNewRoleLevel and DRNewRoleStar. The class is only the
 * column list plus two constants.
 */
#pragma once
// A hero: unlock price, fragments, profession, level and star ranges, skills, weapon and ways to get it.

#include "game/data/DataRow.h"

// RoleLevel and RoleStar are lists here because they describe ranges, whereas the columns of the
// same names in DRNewRoleLevel and DRNewRoleStar are single ints. Code that moves between these
// row types has to pick an element from the list before comparing it with a row's level or star.
#define GAME_DRNEWROLEBASE_COLUMNS(X)                                                                        \
    X(int, RoleFragment)                                                                                     \
    X(int, RolePieceUnlock)                                                                                  \
    X(int, RoleTransformPiece)                                                                               \
    X(int, RoleProfession)                                                                                   \
    X(ListInt, RoleLevel)                                                                                    \
    X(ListInt, RoleStar)                                                                                     \
    X(ListInt, RoleSkill)                                                                                    \
    X(ListInt, NewRoleSkill)                                                                                 \
    X(ListInt, RoleSkillUnlock)                                                                              \
    X(int, RoleWeapon)                                                                                       \
    X(ListInt, RoleScore)                                                                                    \
    X(int, RoleBasesort)                                                                                     \
    X(ListListInt, GetWay)                                                                                   \
    X(ListListInt, UnlockConditional)

namespace game {

class DRNewRoleBase final : public DataRow<DRNewRoleBase> {
public:
    static constexpr const char* TableName = "NewRoleBase";
    static constexpr int CommentCells = 1;
    // The list macro is passed by name, without parentheses, so that GAME_DATA_ROW_COLUMNS can
    // apply it with an X of its own choosing.
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWROLEBASE_COLUMNS)
};

} // namespace game
