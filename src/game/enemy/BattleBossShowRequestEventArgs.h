#pragma once
// A boss asks for its entrance (ENTER with its intro timeline, ENTER_NO_TIMELINE without) or a boss
// skill's timeline for a change of state (CHANGESTATE, no boss). Back in the pool it forgets the kind.
#include "framework/GameEventDecl.h"
#include "framework/entity/EntityHandle.h"
#include "game/scene_art/BossExhibitEnum.h"

#define GAME_BATTLEBOSSSHOWREQUESTEVENTARGS_FIELDS(X)                                                        \
    X(Reset, BossExhibitEnum, ExhibitType)                                                                   \
    X(Keep, fw::EntityHandle<SkillEnemy>, boss)

namespace game {

class SkillEnemy;

class BattleBossShowRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleBossShowRequestEventArgs, "GameMain.BattleBossShowRequestEventArgs",
                  GAME_BATTLEBOSSSHOWREQUESTEVENTARGS_FIELDS)
};

} // namespace game
