#pragma once
// Battle logic to the battle form: the mini-gun's life fraction (one float), a report's total damage
// (role id and damage, ints), or the close of the loading form.
#include "framework/GameEventDecl.h"
#include "game/battle/events/BusinessToUIEventType.h"
#include <any>
#include <vector>

#define GAME_BUSINESSTOUIEVENT_FIELDS(X)                                                                     \
    X(Keep, BusinessToUIEventType, EventType)                                                                \
    X(Keep, const std::vector<std::any>&, ParamList)

namespace game {

class BusinessToUIEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(BusinessToUIEvent, "GameMain.BusinessToUIEvent", GAME_BUSINESSTOUIEVENT_FIELDS)
};

} // namespace game
