#pragma once
// A hero skill's hit on an enemy, after defence and shields, for the damage report.
#include "framework/GameEventDecl.h"

#define GAME_BATTLEREPORTRECORDDAMAGEREQUESTEVENT_FIELDS(X)                                                  \
    X(Keep, int, SkillId)                                                                                    \
    X(Keep, int, EnemyEntityId)                                                                              \
    X(Keep, int, Damage)

namespace game {

class BattleReportRecordDamageRequestEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleReportRecordDamageRequestEvent, "GameMain.BattleReportRecordDamageRequestEvent",
                  GAME_BATTLEREPORTRECORDDAMAGEREQUESTEVENT_FIELDS)
};

} // namespace game
