#pragma once
// One prop an air-drop box can release: its effect kind, model and logic class.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRAIRDROPBASE_COLUMNS(X)                                                                        \
    X(int, ItemType)                                                                                         \
    X(std::string, AssetName)                                                                                \
    X(std::string, EntityClass)

namespace game {

class DRAirDropBase final : public DataRow<DRAirDropBase> {
public:
    static constexpr const char* TableName = "AirDropBase";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRAIRDROPBASE_COLUMNS)
};

} // namespace game
