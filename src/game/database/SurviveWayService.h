#pragma once
// The service of the "SurviveWay" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBSurviveWayInfo.h"

namespace game {

class SurviveWayService : public TypedFieldService<SurviveWayService> {
    friend class SingletonBase<SurviveWayService>;

public:
    DBRef<DBSurviveWayInfo> SurviveWayInfo;

    std::string ServiceName() const override { return Constant::DBModule::SurviveWay; }

    template <class V> void VisitKeys(V& v) { v("SurviveWayInfo", SurviveWayInfo); }

private:
    SurviveWayService() = default;
};

} // namespace game
