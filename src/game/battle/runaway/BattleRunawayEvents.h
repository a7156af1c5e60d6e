#pragma once
// The runaway battle's scene entities tell the mode: the squad reached the destination, or walked into a
// pick-up thing of a pick-up id.
#include "framework/GameEventDecl.h"

namespace game {

class BattleRunawayReachDestinationResponseEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRunawayReachDestinationResponseEvent,
                  "GameMain.BattleRunawayReachDestinationResponseEvent", FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game

#define GAME_BATTLERUNAWAYPICKTHINGGETRESPONSEEVENT_FIELDS(X) X(Keep, int, TypeId)

namespace game {

class BattleRunawayPickThingGetResponseEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleRunawayPickThingGetResponseEvent, "GameMain.BattleRunawayPickThingGetResponseEvent",
                  GAME_BATTLERUNAWAYPICKTHINGGETRESPONSEEVENT_FIELDS)
};

} // namespace game
