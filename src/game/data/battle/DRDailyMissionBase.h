/*
 * Declares the dungeon itself with its limits and prices; the stages played in it are rows of
 * DRDailyMissionStage, which refer to it through DailyMissionId.
 */
#pragma once
// One daily dungeon: its type (battle mode), daily, advertisement and bought challenges, rewards and
// unlock level.
#include <string>

#include "game/data/DataRow.h"

// The limit and the prices of bought challenges are two columns that no type ties together. With a
// BuyTimesLimit of 5 and three entries in BuyPriceList, the fourth purchase has no entry of its
// own, so keep the two in step.
#define GAME_DRDAILYMISSIONBASE_COLUMNS(X)                                                                   \
    X(int, Type_)                                                                                            \
    X(int, DailyChallengeTimes)                                                                              \
    X(int, AdsDailyChallengeTimes)                                                                           \
    X(int, BuyTimesLimit)                                                                                    \
    X(ListInt, BuyPriceList)                                                                                 \
    X(ListListInt, Reward)                                                                                   \
    X(int, UnlockPlayerLevel)                                                                                \
    X(std::string, UnlockStageStr)

namespace game {

class DRDailyMissionBase final : public DataRow<DRDailyMissionBase> {
public:
    static constexpr const char* TableName = "DailyMissionBase";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRDAILYMISSIONBASE_COLUMNS)
};

} // namespace game
