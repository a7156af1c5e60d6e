#pragma once
// The service of the "Chapter" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBChapterInfo.h"

namespace game {

class ChapterService : public TypedFieldService<ChapterService> {
    friend class SingletonBase<ChapterService>;

public:
    DBDict<int, DBRef<DBChapterInfo>> DBSimpleChapterInfoDict;
    DBDict<int, DBRef<DBChapterInfo>> DBDifficultChapterInfoDict;

    std::string ServiceName() const override { return Constant::DBModule::Chapter; }

    template <class V> void VisitKeys(V& v) {
        v("DBSimpleChapterInfoDict", DBSimpleChapterInfoDict);
        v("DBDifficultChapterInfoDict", DBDifficultChapterInfoDict);
    }

private:
    ChapterService() = default;
};

} // namespace game
