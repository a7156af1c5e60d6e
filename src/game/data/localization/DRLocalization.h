#pragma once
// One localized text: its key and its text in each of the game's four languages. Read only by the
// localization helper while the dictionary is loaded; the table is never kept as rows.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRLOCALIZATION_COLUMNS(X)                                                                       \
    X(std::string, Key)                                                                                      \
    X(std::string, ChineseSimplified)                                                                        \
    X(std::string, ChineseTraditional)                                                                       \
    X(std::string, English)                                                                                  \
    X(std::string, Korean)

namespace game {

class DRLocalization final : public DataRow<DRLocalization> {
public:
    static constexpr const char* TableName = "Localization";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRLOCALIZATION_COLUMNS)
};

class DataRowRegistry;
// Adds the localization row class to the row registry (for the table compiler and the dump).
void RegisterLocalizationDataRows(DataRowRegistry& registry);

} // namespace game
