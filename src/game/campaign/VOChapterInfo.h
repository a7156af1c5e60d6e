#pragma once
// One chapter at one difficulty as the chapter selection and the progress checks see it: its texts and
// icon, whether it is open, and its stages with their progress.
#include <string>
#include <vector>

#include "game/campaign/VOStageInfo.h"

namespace game {

class DBChapterInfo;
class DRChapterBase;

struct VOChapterInfo {
    int ChapterId = 0;
    int ChapterIndex = 0;
    // 1 normal, 2 difficult.
    int Difficulty = 0;
    std::string ChapterName;
    // The "Icon_Common" item the row's ChapterIcon names.
    std::string ChapterIcon;
    // One per stage row of the chapter and difficulty, in table order.
    std::vector<VOStageInfo> VOStageInfoList;
    bool IsUnlock = false;
    bool IsTestChapter = false;

    // An open chapter: each stage with its record's progress, locked where the record has none.
    VOChapterInfo(const DBChapterInfo& record, int index, int difficulty);
    // A chapter not opened at this difficulty: every stage locked.
    VOChapterInfo(const DRChapterBase& row, int difficulty);

    void InitData(const DRChapterBase& row);
};

} // namespace game
