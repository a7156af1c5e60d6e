#pragma once
// Asks the battle form for a speech bubble that follows a transform (a boss's taunt): shown or hidden,
// with its text, for `duration` seconds.
#include <string>

#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "framework/GameEventDecl.h"

namespace game {

// The kinds of bubble.
enum class ShoWType { None = 0, BossTips = 1, RoleExpTips = 2 };

} // namespace game

#define GAME_BATTLEFORMPOPUPBUBBLEARGS_FIELDS(X)                                                             \
    X(Keep, game::ShoWType, showType)                                                                        \
    X(Keep, bool, isShow)                                                                                    \
    X(Reset, engine::Ref<engine::Transform>, followTransform)                                                \
    X(Keep, const std::string&, showText)                                                                    \
    X(Keep, float, duration)

namespace game {

class BattleFormPopupBubbleArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleFormPopupBubbleArgs, "GameMain.BattleFormPopupBubbleArgs",
                  GAME_BATTLEFORMPOPUPBUBBLEARGS_FIELDS)
};

} // namespace game
