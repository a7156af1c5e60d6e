#pragma once
// One chapter of the campaign: its index (which orders the chapters and links their stages), picture
// and whether it is a test chapter players cannot reach.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRCHAPTERBASE_COLUMNS(X)                                                                        \
    X(std::string, ChapterName)                                                                              \
    X(int, Chapter)                                                                                          \
    X(std::string, ChapterIcon)                                                                              \
    X(bool, IsTestChapter)

namespace game {

class DRChapterBase final : public DataRow<DRChapterBase> {
public:
    static constexpr const char* TableName = "ChapterBase";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRCHAPTERBASE_COLUMNS)
};

} // namespace game
