/*
 * Builds a table row type in two steps: a macro lists the columns as type and name pairs, and the
 * class hands that list to GAME_DATA_ROW_COLUMNS. The class passes itself to DataRow as the
 * template argument, so the shared base can reach the table name and the comment cell count at
 * compile time, without virtual calls.
 */
#pragma once
// One layer of the road of trial: its difficulty and layer number, the monster groups and talent
// draw offered before it, its refresh prices, monster strengthening, scene and look.
#include <string>

#include "game/data/DataRow.h"

// SceneConfigId and SceneConfig are close in name but differ in kind: the first is one number, the
// second a list of strings. IntegralAdd and CombatPowerAdd are floats and can hold fractions,
// which the int columns cannot.
#define GAME_DRBATTLEBASEROADOFTRIAL_COLUMNS(X)                                                              \
    X(int, PushTowerdifficulty)                                                                              \
    X(int, PushTowerlayers)                                                                                  \
    X(ListInt, PushTowermonstergroup)                                                                        \
    X(int, PushTowertalent)                                                                                  \
    X(ListInt, Talentrefresh)                                                                                \
    X(int, DoubletalentWay)                                                                                  \
    X(int, DifficultyId)                                                                                     \
    X(int, SceneConfigId)                                                                                    \
    X(int, DropBattleItemRate)                                                                               \
    X(ListListInt, DropBattlItemLib)                                                                         \
    X(ListString, SceneConfig)                                                                               \
    X(float, IntegralAdd)                                                                                    \
    X(float, CombatPowerAdd)                                                                                 \
    X(int, Difficultyunlocked)                                                                               \
    X(bool, IsRecommendSkill)

namespace game {

class DRBattleBaseRoadOfTrial final : public DataRow<DRBattleBaseRoadOfTrial> {
public:
    static constexpr const char* TableName = "BattleBaseRoadOfTrial";
    // Set per table: DRBattleChest has 2, so check this number when the header serves as a pattern
    // for another row.
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEBASEROADOFTRIAL_COLUMNS)
};

} // namespace game
