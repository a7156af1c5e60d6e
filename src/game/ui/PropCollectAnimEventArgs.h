#pragma once
// Asks the item-collect animation to fly collected items from where their cells stood to where the
// player finds them: money and diamonds to the currency counter, the task item to the task icon,
// everything else to the backpack.
#include <vector>

#include "engine/math/Vector2.h"
#include "framework/GameEventDecl.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

// One item to fly: its view record (the id picks the target) and the start in the form's coordinates.
struct VOPropCollectAnimInfo {
    VOUIItemInfo Prop;
    engine::Vector2 BeginPos;

    VOPropCollectAnimInfo() = default;
    VOPropCollectAnimInfo(VOUIItemInfo prop, const engine::Vector2& beginPos)
        : Prop(std::move(prop)), BeginPos(beginPos) {}
};

} // namespace game

#define GAME_PROPCOLLECTANIMEVENTARGS_FIELDS(X) X(Keep, std::vector<game::VOPropCollectAnimInfo>, FlyData)

namespace game {

class PropCollectAnimEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(PropCollectAnimEventArgs, "GameMain.PropCollectAnimEventArgs",
                  GAME_PROPCOLLECTANIMEVENTARGS_FIELDS)
};

} // namespace game
