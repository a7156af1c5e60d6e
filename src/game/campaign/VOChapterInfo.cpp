/*
 * Builds the view of one chapter at one difficulty, either by merging table rows with a saved
 * record or from the rows alone. Both constructors walk the stage rows, so the table sets the
 * list's length and order. Both finish in InitData, which needs ChapterIndex to be set already.
 */
#include "game/campaign/VOChapterInfo.h"

#include "framework/LocalizationComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/DBChapterInfo.h"

namespace game {

VOChapterInfo::VOChapterInfo(const DBChapterInfo& record, int index, int difficulty)
    : ChapterIndex(index), Difficulty(difficulty), IsUnlock(record.IsUnlock) {
    for (const DRChapterStage* row : DataTableUtility::GetDRChapterStageList(index, difficulty)) {
        const DBStageInfo* progress = nullptr;
        // The scan runs to the end, so of two records with the same stage id the later one wins.
        // Null entries are skipped.
        for (const DBRef<DBStageInfo>& stage : record.DBStageInfoList)
            if (stage != nullptr && stage->stageId == row->Id()) progress = stage.get();
        VOStageInfoList.push_back(progress != nullptr ? VOStageInfo(*progress) : VOStageInfo(row->Id(), 0));
    }
    // The chapter row of the record's index; a record whose index names no row falls back to its id
    // (whose miss throws the table's error).
    const DRChapterBase* row = DataTableUtility::GetDRChapterBaseByIndex(record.ChapterIndex);
    InitData(row != nullptr ? *row : DataTableUtility::GetDRChapterBaseById(record.ChapterId));
}

// IsUnlock keeps its default of false here.
VOChapterInfo::VOChapterInfo(const DRChapterBase& row, int difficulty)
    : ChapterIndex(row.Chapter()), Difficulty(difficulty) {
    for (const DRChapterStage* stage : DataTableUtility::GetDRChapterStageList(ChapterIndex, difficulty))
        VOStageInfoList.emplace_back(stage->Id(), 0);
    InitData(row);
}

void VOChapterInfo::InitData(const DRChapterBase& row) {
    ChapterId = row.Id();
    IsTestChapter = row.IsTestChapter();
    // Index 3 gives "text_name_chapter_3", which also serves as the visible name when there is no
    // localization component.
    const std::string nameKey = "text_name_chapter_" + std::to_string(ChapterIndex);
    fw::LocalizationComponent* localization = GameEntry::Localization();
    ChapterName = localization != nullptr ? localization->GetString(nameKey) : nameKey;
    ChapterIcon = DataTableUtility::UiItemUrl(Constant::UIPackageName::Icon_Common, row.ChapterIcon());
}

} // namespace game
