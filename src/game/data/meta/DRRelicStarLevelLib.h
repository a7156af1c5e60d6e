#pragma once
// One relic at one star: its type, quality, the properties it grants while worn, the talents it counts
// towards, its hero and the neighbouring stars (Nextlevel 0 at the top star).
#include "game/data/DataRow.h"

#define GAME_DRRELICSTARLEVELLIB_COLUMNS(X)                                                                  \
    X(int, RelicType)                                                                                        \
    X(int, RelicQuality)                                                                                     \
    X(int, RelicStar)                                                                                        \
    X(ListListInt, RelicProperties)                                                                          \
    X(int, RelicRisingstar)                                                                                  \
    X(int, Reliccombatpower)                                                                                 \
    X(ListInt, Relicctalent)                                                                                 \
    X(int, RelicRole)                                                                                        \
    X(int, Previouslevel)                                                                                    \
    X(int, Nextlevel)

namespace game {

class DRRelicStarLevelLib final : public DataRow<DRRelicStarLevelLib> {
public:
    static constexpr const char* TableName = "RelicStarLevelLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRELICSTARLEVELLIB_COLUMNS)
};

} // namespace game
