/*
 * Declares one talent row, which TrialTalentDraw filters by role and held talents and then draws
 * by weight.
 */
#pragma once
// One talent a trial can offer: quality, effect type, whom it is for, its value, draw weight, attack
// estimate, icon and whether it can be taken twice.
#include <string>

#include "game/data/DataRow.h"

// TalentRole below 2 suits every main hero, while 2 and above must equal the main hero's id.
// TalentWeights is a share relative to the other talents still in the pool, not a percentage:
// weights 30 and 10 give three chances in four and one in four. The column of the same name in
// DRRoadOfTrialTalentStrategy is a list and weighs the pools against each other instead.
#define GAME_DRROADOFTRIALTALENTLIB_COLUMNS(X)                                                               \
    X(int, Talentquality)                                                                                    \
    X(int, TalentType)                                                                                       \
    X(int, TalentRole)                                                                                       \
    X(int, TalentValueType)                                                                                  \
    X(float, Talentvalue)                                                                                    \
    X(int, CalculationType)                                                                                  \
    X(int, TalentWeights)                                                                                    \
    X(int, Talentaddition)                                                                                   \
    X(int, TakeEffect)                                                                                       \
    X(int, TalentIcon)                                                                                       \
    X(int, Doubletalent)

namespace game {

class DRRoadOfTrialTalentLib final : public DataRow<DRRoadOfTrialTalentLib> {
public:
    static constexpr const char* TableName = "RoadOfTrialTalentLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRROADOFTRIALTALENTLIB_COLUMNS)
};

} // namespace game
