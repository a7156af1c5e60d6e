#pragma once
// What the daily-mission battle modes read at the start of a battle: the stage's battle row in the mode's
// table and its scene configuration, with the fault that keeps the battle from starting; and the scene a
// mode runs in, for the fault's line.
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "framework/text/Text.h"
#include "game/battle/BattleModeBase.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/data/DataTableUtility.h"

namespace game {

class SceneConfigComponent;

// The daily-mission stage being played (an empty stage without the daily missions).
VODailyMissionStageInfo CurrentDailyMissionStage();

// The scene configuration component; without one, an error naming the mode ("逃亡模式: no scene
// configuration component.").
SceneConfigComponent& ModeSceneConfigs(const std::string& modeName);

// Reads the stage's first battle id in the table Row (named tableName in the fault) and its first scene
// configuration through readSceneConfig. The fault, empty when there is none: the stage has no battle id,
// the table has no such row, the stage has no scene configuration id, or the configuration does not
// read (its error). battleConfig and sceneConfig hold what was read before the fault.
template <class Row, class SceneConfig>
std::string ReadDailyBattleConfig(const VODailyMissionStageInfo& stage, const std::string& tableName,
                                  const Row*& battleConfig, std::optional<SceneConfig>& sceneConfig,
                                  const std::function<SceneConfig(int)>& readSceneConfig) {
    battleConfig = nullptr;
    sceneConfig.reset();
    if (stage.BattleIdList.empty())
        return fw::Text::Format("日常本关卡{0}没有战斗配置(BattleIdList为空)!", stage.StageId);
    battleConfig = DataTableUtility::LenientRow<Row>(stage.BattleIdList.front());
    if (battleConfig == nullptr)
        return fw::Text::Format("战斗配置表" + tableName + "中找不到{0}!", stage.BattleIdList.front());
    if (stage.SceneConfigIdList.empty())
        return fw::Text::Format("日常本关卡{0}没有场景配置(SceneConfigIdList为空)!", stage.StageId);
    try {
        sceneConfig = readSceneConfig(stage.SceneConfigIdList.front());
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::string();
}

// The name of the scene the mode's battle runs in, or empty.
std::string BattleSceneName(const BattleModeBase* mode);

// A battle that cannot go on: one error line naming the fault and the mode's scene, and the battle goes
// back to the menu (no finish form, nothing counted).
void ReportBattleFault(void* sender, const BattleModeBase* mode, const std::string& fault);

} // namespace game
