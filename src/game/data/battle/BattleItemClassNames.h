#pragma once
// The battle-item classes of the game, by the name a BattleItem row's EntityLogic gives: X(class, has an
// effect). The battle registers each under "GameMain." + its name; the content check holds the rows
// and the modes' libraries to this list. The two without an effect only show their mark or ask for a
// strength nothing answers, so no mode's library may hold them yet.
#define GAME_BATTLE_ITEM_CLASSES(X)                                                                          \
    X(BattleItemAddHp, true)                                                                                 \
    X(BattleItemFrost, true)                                                                                 \
    X(BattleItemReduceCD, false)                                                                             \
    X(BattleItemStopTime, true)                                                                              \
    X(BattleItemStrength, false)                                                                             \
    X(BattleItemSuperBoom, true)                                                                             \
    X(BattleItemTeamStrength, true)
