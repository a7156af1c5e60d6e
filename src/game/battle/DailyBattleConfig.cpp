#include "game/battle/DailyBattleConfig.h"

#include "framework/Log.h"
#include "game/core/GameEventFire.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

std::string BattleSceneName(const BattleModeBase* mode) {
    const SaveBaseConfigInfo* common = mode != nullptr ? mode->GetSceneCommonConfig() : nullptr;
    return common != nullptr ? common->sceneName : std::string();
}

void ReportBattleFault(void* sender, const BattleModeBase* mode, const std::string& fault) {
    fw::Log::Error(fault + " (" + BattleSceneName(mode) + ")");
    FireGameEvent(sender, UINotifyEventArgs::Create(UINotifyType::BackToMenu, {}));
}

} // namespace game
