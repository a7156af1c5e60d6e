#pragma once
// One offline-reward level: the stage that switches to it, the longest offline time counted, the rewards
// per minute and per half hour, and the quick hang-up prices and counts. Hangupbonus1..2 also form the
// numbered group Hangupbonus.
#include "game/data/DataRow.h"

#define GAME_DROFFLINEREWARD_COLUMNS(X)                                                                      \
    X(int, Offlinelevel)                                                                                     \
    X(int, Unlocklevel)                                                                                      \
    X(int, Hanguptime)                                                                                       \
    X(ListListInt, Hangupbonus1)                                                                             \
    X(ListListInt, Hangupbonus2)                                                                             \
    X(ListInt, Bezahlenaufgelegt)                                                                            \
    X(int, SchnelleDauer)                                                                                    \
    X(int, HangupMaxNum)                                                                                     \
    X(int, Adfrequency)                                                                                      \
    X(int, Spiritfrequency)

#define GAME_DROFFLINEREWARD_GROUPS(G) G(Hangupbonus, ListListInt)

namespace game {

class DROffLineReward final : public DataRow<DROffLineReward> {
public:
    static constexpr const char* TableName = "OffLineReward";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DROFFLINEREWARD_COLUMNS)
    GAME_DATA_ROW_GROUPS(GAME_DROFFLINEREWARD_GROUPS)
};

} // namespace game
