#pragma once
// Start recording a skill's damage for the report (nothing sends it yet).
#include "framework/GameEventDecl.h"

#define GAME_BATTLEREPORTSTARTRECORDREQUESTEVENT_FIELDS(X) X(Keep, int, SkillId)

namespace game {

class BattleReportStartRecordRequestEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleReportStartRecordRequestEvent, "GameMain.BattleReportStartRecordRequestEvent",
                  GAME_BATTLEREPORTSTARTRECORDREQUESTEVENT_FIELDS)
};

} // namespace game
