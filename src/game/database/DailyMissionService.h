#pragma once
// The service of the "DailyMission" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBDailyMissionInfo.h"

namespace game {

class DailyMissionService : public TypedFieldService<DailyMissionService> {
    friend class SingletonBase<DailyMissionService>;

public:
    DBList<DBRef<DBDailyMissionInfo>> DailyMissionInfoList;
    fw::DateTime RefreshDateTime;
    int CurSelect = 0;

    std::string ServiceName() const override { return Constant::DBModule::DailyMission; }

    template <class V> void VisitKeys(V& v) {
        v("DailyMissionInfoList", DailyMissionInfoList);
        v("RefreshDateTime", RefreshDateTime);
        v("CurSelect", CurSelect);
    }

private:
    DailyMissionService() = default;
};

} // namespace game
