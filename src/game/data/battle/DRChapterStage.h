/*
 * Gathers the settings of a stage, from its unlocking to its rewards, into one wide row. Chapter
 * ties the stage to the DRChapterBase row whose Chapter column has the same value. Route,
 * difficulty and number are separate columns, so a stage offered in two difficulties takes two
 * rows. The macro lists the columns, and the class passes them on together with the table name.
 */
#pragma once
// One stage of a chapter in one difficulty: route and number, scene and battle rules, the monsters
// and rewards shown, trial heroes, plots, advertisement switches, revive offer, chest and unlocked skills.
#include <string>

#include "game/data/DataRow.h"

// SceneConfigId and BattleId are single ints, so a row names one scene and one set of battle
// rules. EndAdSwitch and Interstitialswitch are ints, not bools like IsRecommendSkill, so they can
// carry more than two values. The preprocessor splits macro arguments at commas, so a type with a
// bare comma, such as std::map with two types, needs an alias before it can stand in an X entry. A
// line comment inside the list would swallow the entries after it, since the backslashes join the
// lines before comments are removed.
#define GAME_DRCHAPTERSTAGE_COLUMNS(X)                                                                       \
    X(int, Chapter)                                                                                          \
    X(std::string, StageTitle)                                                                               \
    X(std::string, StageDesc)                                                                                \
    X(int, StageRoute)                                                                                       \
    X(int, StageDifficulty)                                                                                  \
    X(int, StageNumber)                                                                                      \
    X(int, BranchStageUnlock)                                                                                \
    X(int, StageType)                                                                                        \
    X(int, SceneConfigId)                                                                                    \
    X(int, BattleId)                                                                                         \
    X(ListInt, MonsterInfo)                                                                                  \
    X(int, RecommendBattle)                                                                                  \
    X(ListInt, RecommendRole)                                                                                \
    X(ListListInt, TryRole)                                                                                  \
    X(ListListInt, RewardFirst)                                                                              \
    X(ListListInt, RewardBattleFail)                                                                         \
    X(ListListInt, RewardCommon)                                                                             \
    X(int, MonsterExhibit)                                                                                   \
    X(int, StartPlotGroupID)                                                                                 \
    X(int, EndPlotGroupID)                                                                                   \
    X(int, EndAdSwitch)                                                                                      \
    X(int, Interstitialswitch)                                                                               \
    X(int, SdkReportIndex)                                                                                   \
    X(ListString, WillOpenForms)                                                                             \
    X(int, BattleReadyPopup)                                                                                 \
    X(int, BattleRoleLimited)                                                                                \
    X(ListListInt, AscensionPath)                                                                            \
    X(int, Resurrection)                                                                                     \
    X(bool, IsRecommendSkill)                                                                                \
    X(int, StoreAdsDiamondCount)                                                                             \
    X(int, BattleChestId)                                                                                    \
    X(ListListInt, UnLockSkills)

namespace game {

class DRChapterStage final : public DataRow<DRChapterStage> {
public:
    // A string literal lives for the whole run, so this pointer can be kept without copying the
    // text.
    static constexpr const char* TableName = "ChapterStage";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRCHAPTERSTAGE_COLUMNS)
};

} // namespace game
