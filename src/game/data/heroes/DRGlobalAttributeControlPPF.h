/*
 * Builds the row type for attribute skills from one column list. The macro pairs each column's
 * type with its name, and the class hands that list to GAME_DATA_ROW_COLUMNS, which gives the row
 * its m_ members. DataRow is parameterised with the row class, so shared base code can reach the
 * table name and constants without virtual calls. A column is named nowhere else in this header,
 * so the list is the place to edit.
 */
#pragma once
// One attribute-skill level (sign ids 2000 to 3999): additions to the squad's 14 coefficient slots,
// in slot order from GlobalCDCoefficient (slot 0) to RestoreRatio (slot 13).
#include <string>

#include "game/data/DataRow.h"

// X is applied from top to bottom, so the position of an entry matters. Ten descriptive columns
// come first, which puts slot n at entry 11 + n: slot 0 is entry 11, MoveSpeedChangeCoefficient is
// slot 11 at entry 22, and RestoreRatio is slot 13 at entry 24. An entry inserted among the
// fourteen would shift the slots after it by one.
#define GAME_DRGLOBALATTRIBUTECONTROLPPF_COLUMNS(X)                                                          \
    X(int, SkillSignID)                                                                                      \
    X(std::string, IconID)                                                                                   \
    X(ListInt, CompoundID)                                                                                   \
    X(int, ToCompoundID)                                                                                     \
    X(bool, IsDisappear)                                                                                     \
    X(int, SkillLevel)                                                                                       \
    X(bool, IsMax)                                                                                           \
    X(int, SkillType)                                                                                        \
    X(std::string, SkillTitleDesID)                                                                          \
    X(std::string, SkillDesID)                                                                               \
    X(float, GlobalCDCoefficient)                                                                            \
    X(float, RoleDefenseCoefficient)                                                                         \
    X(float, RoleHpChangeCoefficient)                                                                        \
    X(float, RoleAttackChangeCoefficient)                                                                    \
    X(float, PropChangeCoefficient)                                                                          \
    X(float, SkillScaleChangeCoefficient)                                                                    \
    X(float, SkillContinuedTimeChangeCoefficient)                                                            \
    X(float, MonsterHpChangeCoefficient)                                                                     \
    X(float, GetExpChangeCoefficient)                                                                        \
    X(float, CriticalHitChangeCoefficient)                                                                   \
    X(float, GetPropChangeCoefficient)                                                                       \
    X(float, MoveSpeedChangeCoefficient)                                                                     \
    X(float, ExpBallChangeCoefficient)                                                                       \
    X(float, RestoreRatio)                                                                                   \
    X(int, UseRoleID)                                                                                        \
    X(int, UlockRoleID)                                                                                      \
    X(int, UnLockStageID)                                                                                    \
    X(bool, IsShowSkillIcon)                                                                                 \
    X(int, BestValue)

namespace game {

// The template argument has to be the class itself, because a base of this form treats its own
// object as that type. Final keeps a further subclass from breaking that match.
class DRGlobalAttributeControlPPF final : public DataRow<DRGlobalAttributeControlPPF> {
public:
    // Spelled out by hand rather than derived from the class name, so renaming the class leaves
    // the table name as it is.
    static constexpr const char* TableName = "GlobalAttributeControlPPF";
    // Set per row type because tables differ: it is 2 here, 1 in DRItem and 4 in DRNewMaxSkillPPF.
    static constexpr int CommentCells = 2;
    GAME_DATA_ROW_COLUMNS(GAME_DRGLOBALATTRIBUTECONTROLPPF_COLUMNS)
};

} // namespace game
