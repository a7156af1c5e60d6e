#pragma once
// The service of the "Recruit" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBRecruitProgress.h"

namespace game {

class RecruitService : public CheckedFieldService<RecruitService> {
    friend class SingletonBase<RecruitService>;

public:
    DBList<DBRef<DBRecruitProgress>> RecruitProgressList;
    bool IsFarstRecruit = false;
    fw::DateTime RefreshFreeTime;

    static constexpr const char* CheckedName = "RecruitService";

    std::string ServiceName() const override { return Constant::DBModule::Recruit; }

    template <class V> void VisitKeys(V& v) {
        v("RecruitProgressList", RecruitProgressList);
        v("IsFarstRecruit", IsFarstRecruit);
        v("RefreshFreeTime", RefreshFreeTime);
    }

private:
    RecruitService() = default;
};

} // namespace game
