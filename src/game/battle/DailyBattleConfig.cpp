/*
 * Gathers the non-template helpers behind a daily-mission battle's start: the current stage, the
 * scene configuration source, the default hero side and the way out when the battle cannot go on.
 * A missing stage provider gives an empty value, while a missing configuration component throws.
 */
#include "game/battle/DailyBattleConfig.h"

#include <stdexcept>

#include "framework/Log.h"
#include "game/battle/BattleRoleGroupBase.h"
#include "game/battle/DailyBattleMode.h"
#include "game/campaign/IDailyMissionStages.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/SceneConfigComponent.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

VODailyMissionStageInfo CurrentDailyMissionStage() {
    const IDailyMissionStages* stages = IDailyMissionStages::Current();
    return stages != nullptr ? stages->CurrentDailyMissionStage() : VODailyMissionStageInfo{};
}

SceneConfigComponent& ModeSceneConfigs(const std::string& modeName) {
    SceneConfigComponent* sceneConfigs = GameEntry::SceneConfig();
    // Thrown inside a readSceneConfig callback, this is caught by ReadDailyBattleConfig, which
    // returns its text as the fault.
    if (sceneConfigs == nullptr) throw std::runtime_error(modeName + ": no scene configuration component.");
    return *sceneConfigs;
}

std::unique_ptr<IBattleRoleGroup> MakePlainRoleGroup() {
    return std::make_unique<BattleRoleGroupBase>();
}

std::string BattleSceneName(const BattleModeBase* mode) {
    const SaveBaseConfigInfo* common = mode != nullptr ? mode->GetSceneCommonConfig() : nullptr;
    return common != nullptr ? common->sceneName : std::string();
}

void ReportBattleFault(void* sender, const BattleModeBase* mode, const std::string& fault) {
    // The scene name may be empty, as with a null mode: fault "x" is then logged as "x ()".
    fw::Log::Error(fault + " (" + BattleSceneName(mode) + ")");
    FireGameEvent(sender, UINotifyEventArgs::Create(UINotifyType::BackToMenu, {}));
}

} // namespace game
