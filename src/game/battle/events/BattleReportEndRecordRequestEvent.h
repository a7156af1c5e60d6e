#pragma once
// Stop recording a skill's damage for the report (nothing sends it yet).
#include "framework/GameEventDecl.h"

#define GAME_BATTLEREPORTENDRECORDREQUESTEVENT_FIELDS(X) X(Keep, int, SkillId)

namespace game {

class BattleReportEndRecordRequestEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleReportEndRecordRequestEvent, "GameMain.BattleReportEndRecordRequestEvent",
                  GAME_BATTLEREPORTENDRECORDREQUESTEVENT_FIELDS)
};

} // namespace game
