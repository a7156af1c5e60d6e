#pragma once
// A boss show has been played: the boss, its entrance action and the camera's look-at point go on.
// Back in the pool it forgets kind and mode, so one made with a kind only carries the mode CHAPTER.
#include "framework/GameEventDecl.h"
#include "game/data/BattleModeEnum.h"
#include "game/scene_art/BossExhibitEnum.h"

#define GAME_BATTLEBOSSSHOWRESPONSEEVENTARGS_FIELDS(X)                                                       \
    X(Reset, BossExhibitEnum, ExhibitType)                                                                   \
    X(Reset, ::game::BattleModeEnum, BattleModeEnum, ::game::BattleModeEnum::CHAPTER)

namespace game {

class BattleBossShowResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleBossShowResponseEventArgs, "GameMain.BattleBossShowResponseEventArgs",
                  GAME_BATTLEBOSSSHOWRESPONSEEVENTARGS_FIELDS)
};

} // namespace game
