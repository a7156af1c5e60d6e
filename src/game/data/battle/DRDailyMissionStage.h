/*
 * Describes a stage and points back to its dungeon through DailyMissionId, so several rows can
 * belong to one DRDailyMissionBase row.
 */
#pragma once
// One difficulty stage of a daily dungeon: grade, unlock, scenes and battle rules, rewards and what
// the ready-battle form shows.
#include <string>

#include "game/data/DataRow.h"

// SceneConfigId and BattleId are lists here, where DRChapterStage has one int each, so code
// written for chapter stages cannot take these columns unchanged. StageRewards and VIPRewards have
// the same shape, so one routine can walk both. UnlockPlayerLevel and UnlockStageStr also stand in
// DRDailyMissionBase: the dungeon and each stage carry their own unlock values, and changing one
// does not change the other.
#define GAME_DRDAILYMISSIONSTAGE_COLUMNS(X)                                                                  \
    X(int, DailyMissionId)                                                                                   \
    X(int, Order)                                                                                            \
    X(int, UnlockPlayerLevel)                                                                                \
    X(std::string, UnlockStageStr)                                                                           \
    X(ListInt, SceneConfigId)                                                                                \
    X(ListInt, BattleId)                                                                                     \
    X(ListListInt, StageRewards)                                                                             \
    X(ListListInt, VIPRewards)                                                                               \
    X(ListInt, MonsterInfo)                                                                                  \
    X(ListInt, RecommendRole)                                                                                \
    X(int, EndAdSwitch)                                                                                      \
    X(int, RecommendBattle)

namespace game {

class DRDailyMissionStage final : public DataRow<DRDailyMissionStage> {
public:
    static constexpr const char* TableName = "DailyMissionStage";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRDAILYMISSIONSTAGE_COLUMNS)
};

} // namespace game
