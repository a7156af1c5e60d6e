#pragma once
// The story mode's search phase collected an item at a world position: the story form flies it to its
// collection.
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLESTORYSEARCHCOLLECTIONGOTREQUESTEVENTARGS_FIELDS(X) X(Keep, engine::Vector3, Position)

namespace game {

class BattleStorySearchCollectionGotRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleStorySearchCollectionGotRequestEventArgs,
                  "GameMain.BattleStorySearchCollectionGotRequestEventArgs",
                  GAME_BATTLESTORYSEARCHCOLLECTIONGOTREQUESTEVENTARGS_FIELDS)
};

} // namespace game
