#pragma once
// The service of the "DailyMission" module: one typed field per key of its record, written in
// this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBDailyMissionInfo.h"

namespace game {

// What the module holds; the daily-mission manager keeps its own copy and hands it back to save.
struct DailyMissionRecord {
    DBList<DBRef<DBDailyMissionInfo>> DailyMissionInfoList;
    fw::DateTime RefreshDateTime;
    int CurSelect = 0;

    template <class V> void VisitKeys(V& v) {
        v("DailyMissionInfoList", DailyMissionInfoList);
        v("RefreshDateTime", RefreshDateTime);
        v("CurSelect", CurSelect);
    }
};

class DailyMissionService : public TypedFieldService<DailyMissionService> {
    friend class SingletonBase<DailyMissionService>;

public:
    DailyMissionRecord Record;

    std::string ServiceName() const override { return Constant::DBModule::DailyMission; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    DailyMissionService() = default;
};

} // namespace game
