#pragma once
// One step of a relic talent: how many relics of the talent type a hero must wear for it, and its value.
#include "game/data/DataRow.h"

#define GAME_DRRELICTALENTLIB_COLUMNS(X)                                                                     \
    X(int, Talentunlocked)                                                                                   \
    X(int, Talenttype)                                                                                       \
    X(int, TalentNumericType)                                                                                \
    X(int, Talentvalue)

namespace game {

class DRRelicTalentLib final : public DataRow<DRRelicTalentLib> {
public:
    static constexpr const char* TableName = "RelicTalentLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRELICTALENTLIB_COLUMNS)
};

} // namespace game
