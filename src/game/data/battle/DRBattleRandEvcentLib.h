#pragma once
// One random battle event: its effect and values, whether it hinders the player, its weight and the
// texts and hero of the talk panel.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRBATTLERANDEVCENTLIB_COLUMNS(X)                                                                \
    X(int, TypeID)                                                                                           \
    X(bool, IsDebuff)                                                                                        \
    X(ListFloat, Data)                                                                                       \
    X(int, Prob)                                                                                             \
    X(std::string, EffectDesID)                                                                              \
    X(std::string, TitleDesID)                                                                               \
    X(std::string, RoleID)

namespace game {

class DRBattleRandEvcentLib final : public DataRow<DRBattleRandEvcentLib> {
public:
    static constexpr const char* TableName = "BattleRandEvcentLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLERANDEVCENTLIB_COLUMNS)
};

} // namespace game
