#pragma once
// The service of the "Recruit" module: one typed field per key of its record, written in
// this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBRecruitProgress.h"

namespace game {

// What the module holds; the recruit manager keeps its own copy and hands it back to save.
struct RecruitRecord {
    DBList<DBRef<DBRecruitProgress>> RecruitProgressList;
    bool IsFarstRecruit = false;
    fw::DateTime RefreshFreeTime;

    template <class V> void VisitKeys(V& v) {
        v("RecruitProgressList", RecruitProgressList);
        v("IsFarstRecruit", IsFarstRecruit);
        v("RefreshFreeTime", RefreshFreeTime);
    }
};

class RecruitService : public CheckedFieldService<RecruitService> {
    friend class SingletonBase<RecruitService>;

public:
    RecruitRecord Record;

    static constexpr const char* CheckedName = "RecruitService";

    std::string ServiceName() const override { return Constant::DBModule::Recruit; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    RecruitService() = default;
};

} // namespace game
