/*
 * Declares one reward row as a plain column list, holding both kinds of reward in the same shape,
 * so a reader has to tell them apart by the column values.
 */
#pragma once
// One trial-land reward: a free layer reward or a help reward bought with diamonds.
#include <string>

#include "game/data/DataRow.h"

// The names are used as identifiers exactly as spelled, capitals included, so Climbthetowertype
// and PushTowerdifficulty cannot be tidied without changing their users too. Climbthetoweraward is
// a list of lists, so one row can hold several awards, each with its own numbers.
#define GAME_DRTRIALLANDREWARDLIB_COLUMNS(X)                                                                 \
    X(int, ClimbthetowerLayers)                                                                              \
    X(int, PushTowerdifficulty)                                                                              \
    X(int, Typeofactivity)                                                                                   \
    X(int, Climbthetowertype)                                                                                \
    X(ListListInt, Climbthetoweraward)                                                                       \
    X(int, Purchases)                                                                                        \
    X(int, Originalpricediamonds)                                                                            \
    X(int, Currentpricediamonds)                                                                             \
    X(int, IconID)

namespace game {

class DRTrialLandRewardLib final : public DataRow<DRTrialLandRewardLib> {
public:
    static constexpr const char* TableName = "TrialLandRewardLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRTRIALLANDREWARDLIB_COLUMNS)
};

} // namespace game
