#pragma once
// A battle phase began: the virtual-camera script reacts. Its daily-mission type is never set.
#include "framework/GameEventDecl.h"
#include "game/campaign/DailyMissionType.h"

namespace game {

class BattleStartedResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleStartedResponseEventArgs, "GameMain.BattleStartedResponseEventArgs",
                  FW_GAME_EVENT_NO_FIELDS)

public:
    DailyMissionType dailyMissionType = DailyMissionType::NONE;
};

} // namespace game
