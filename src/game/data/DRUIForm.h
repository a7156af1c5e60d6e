#pragma once
// A form: its asset, the UI group it opens in and how it treats other forms.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRUIFORM_COLUMNS(X)                                                                             \
    X(std::string, AssetName)                                                                                \
    X(std::string, UIGroupName)                                                                              \
    X(bool, AllowMultiInstance)                                                                              \
    X(bool, PauseCoveredUIForm)

namespace game {

class DRUIForm final : public DataRow<DRUIForm> {
public:
    static constexpr const char* TableName = "UIForm";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRUIFORM_COLUMNS)
};

} // namespace game
