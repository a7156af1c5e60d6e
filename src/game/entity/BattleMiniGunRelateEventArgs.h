#pragma once
// The revive offer's answer for the mini-gun's defended object: brought back, or the battle ends.
#include "framework/GameEventDecl.h"

namespace game {

enum class BattleMiniGunRelateType : int {
    None = 0,
    BattleRevive = 1,
    BattleFinish = 2,
};

#define GAME_BATTLEMINIGUNRELATEEVENTARGS_FIELDS(X) X(Keep, BattleMiniGunRelateType, RelateType)

class BattleMiniGunRelateEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleMiniGunRelateEventArgs, "GameMain.BattleMiniGunRelateEventArgs",
                  GAME_BATTLEMINIGUNRELATEEVENTARGS_FIELDS)
};

} // namespace game
