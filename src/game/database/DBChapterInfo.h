#pragma once
// Campaign progress: one chapter with its stages ("Chapter" module, normal and difficult campaign).
#include "game/database/DBTypes.h"

namespace game {

class DBStageInfo {
public:
    int stageId = 0;
    // 0 locked, 1 unlocked, 2 passed.
    int stageState = 0;
    int failCount = 0;

    template <class V> void Visit(V& v) {
        v("stageId", stageId);
        v("stageState", stageState);
        v("failCount", failCount);
    }
};

class DBChapterInfo {
public:
    int ChapterId = 0;
    int ChapterIndex = 0;
    DBList<DBRef<DBStageInfo>> DBStageInfoList;
    bool IsUnlock = false;

    template <class V> void Visit(V& v) {
        v("ChapterId", ChapterId);
        v("ChapterIndex", ChapterIndex);
        v("DBStageInfoList", DBStageInfoList);
        v("IsUnlock", IsUnlock);
    }
};

} // namespace game
