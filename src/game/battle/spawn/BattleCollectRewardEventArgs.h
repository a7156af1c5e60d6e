#pragma once
// The battle reports an item collected during play: a reward entity reaching the squad, or a chest
// reward of money claimed on the luck-chest wheel. The battle form's collect-count panel counts the
// money and adds it to the battle's reward list.
#include "framework/GameEventDecl.h"
#include "game/heroes/ItemIdEnum.h"

#define GAME_BATTLECOLLECTREWARDEVENTARGS_FIELDS(X)                                                          \
    X(Keep, int, ItemId)                                                                                     \
    X(Keep, ItemTypeEnum, ItemType)                                                                          \
    X(Keep, int, ItemNum)

namespace game {

class BattleCollectRewardEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleCollectRewardEventArgs, "GameMain.BattleCollectRewardEventArgs",
                  GAME_BATTLECOLLECTREWARDEVENTARGS_FIELDS)
};

} // namespace game
