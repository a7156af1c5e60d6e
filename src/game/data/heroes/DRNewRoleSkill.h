/*
 * Lays out a hero skill with its trigger, reach, buffs, attribute additions and upgrade cost in
 * one row. Numbers, nested number lists and lists of text stand side by side, each typed in the
 * column list. The class adds only its two constants, with no check or lookup of its own.
 */
#pragma once
// A hero skill per skill group and level. The game keeps it loadable but reads none of it.
#include <string>

#include "game/data/DataRow.h"

// SkillValue, OtherParams and SkillBuffValue are lists of strings, so their elements need
// converting before any arithmetic, unlike SkillTriggerValue and ObsDamageValue, which are floats.
// SkillBuff, SkillBuffAddRate and SkillBuffValue are separate lists whose lengths this class does
// not relate, so code that pairs them by index has to look at each length.
#define GAME_DRNEWROLESKILL_COLUMNS(X)                                                                       \
    X(int, SkillGroup)                                                                                       \
    X(int, SkillType)                                                                                        \
    X(int, SkillLevel)                                                                                       \
    X(int, SkillTrigger)                                                                                     \
    X(float, SkillTriggerValue)                                                                              \
    X(ListInt, SkillObject)                                                                                  \
    X(float, SkillRange)                                                                                     \
    X(float, SkillCastDistance)                                                                              \
    X(float, SkillDuration)                                                                                  \
    X(ListString, SkillValue)                                                                                \
    X(float, ObsDamageValue)                                                                                 \
    X(ListInt, SkillBuff)                                                                                    \
    X(ListInt, SkillBuffAddRate)                                                                             \
    X(ListListFloat, SkillAttrAdd)                                                                           \
    X(ListInt, UpgradeConsumption)                                                                           \
    X(int, Upgradetounlock)                                                                                  \
    X(int, SkillCE)                                                                                          \
    X(bool, IsUnlockSpecialAttr)                                                                             \
    X(bool, IsOtherlevel)                                                                                    \
    X(ListString, OtherParams)                                                                               \
    X(ListString, SkillBuffValue)

namespace game {

// Being a distinct type from DRNewSkillPPF matters: both have SkillType and SkillLevel, but this
// one is grouped by SkillGroup and that one by SkillSignID.
class DRNewRoleSkill final : public DataRow<DRNewRoleSkill> {
public:
    static constexpr const char* TableName = "NewRoleSkill";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWROLESKILL_COLUMNS)
};

} // namespace game
