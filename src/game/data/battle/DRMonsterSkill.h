/*
 * Declares one skill row whose columns feed two helpers: MonsterSkillChooser reads the trigger,
 * priority, health and distance columns, and MonsterSkillTimer reads the trigger value and the
 * duration. The row itself checks nothing, so the limits on its values are kept by those helpers.
 */
#pragma once
// One enemy skill: when it may be chosen (priority, trigger, health and distance bounds), whom and
// where it hits, how long it lasts and how hard it hits.
#include <string>

#include "game/data/DataRow.h"

// The meaning of TriggerValue depends on SkillTrigger: seconds of cooldown for 1, a chance out of
// 100 for 2, and a switch that is on above 0 for 3. A smaller SkillPriority wins, and 100 or more
// is never chosen. ReleaseDis needs a lower and an upper distance in that order: {2, 8} allows 2
// and 8 themselves, but {8, 2} allows nothing.
#define GAME_DRMONSTERSKILL_COLUMNS(X)                                                                       \
    X(int, SkillEffectType)                                                                                  \
    X(int, SkillPriority)                                                                                    \
    X(int, SkillTrigger)                                                                                     \
    X(int, TriggerValue)                                                                                     \
    X(float, HpTriggerValue)                                                                                 \
    X(ListFloat, ReleaseDis)                                                                                 \
    X(ListInt, SkillObject)                                                                                  \
    X(int, SkillRangeType)                                                                                   \
    X(ListFloat, SkillRange)                                                                                 \
    X(float, SkillCd)                                                                                        \
    X(float, SkillDuration)                                                                                  \
    X(int, SkillApplyValue)                                                                                  \
    X(ListInt, SkillBuff)                                                                                    \
    X(ListString, OtherParams)                                                                               \
    X(float, ObsDamageValue)

namespace game {

class DRMonsterSkill final : public DataRow<DRMonsterSkill> {
public:
    static constexpr const char* TableName = "MonsterSkill";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRMONSTERSKILL_COLUMNS)
};

} // namespace game
