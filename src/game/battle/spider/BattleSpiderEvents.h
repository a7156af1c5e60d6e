#pragma once
// A spider cocoon tells the battle where it holds a captured hero (when it is shown) and that the hero is
// free (when the release creates the hero); the cocoon guide arrows follow these two events.
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLESPIDERCOCOONCREATERESPONSEEVENTARGS_FIELDS(X)                                             \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, const engine::Vector3&, BornPos)

namespace game {

class BattleSpiderCocoonCreateResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleSpiderCocoonCreateResponseEventArgs,
                  "GameMain.BattleSpiderCocoonCreateResponseEventArgs",
                  GAME_BATTLESPIDERCOCOONCREATERESPONSEEVENTARGS_FIELDS)
};

} // namespace game

#define GAME_BATTLESPIDERCOCOONREMOVERESPONSEEVENTARGS_FIELDS(X) X(Keep, int, RoleId)

namespace game {

class BattleSpiderCocoonRemoveResponseEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleSpiderCocoonRemoveResponseEventArgs,
                  "GameMain.BattleSpiderCocoonRemoveResponseEventArgs",
                  GAME_BATTLESPIDERCOCOONREMOVERESPONSEEVENTARGS_FIELDS)
};

} // namespace game
