#pragma once
// The service of the "TrialLand" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBTrialLandInfo.h"

namespace game {

class TrialLandService : public TypedFieldService<TrialLandService> {
    friend class SingletonBase<TrialLandService>;

public:
    DBRef<DBTrialLandInfo> TrialLandInfo;

    std::string ServiceName() const override { return Constant::DBModule::TrialLand; }

    template <class V> void VisitKeys(V& v) { v("TrialLandInfo", TrialLandInfo); }

private:
    TrialLandService() = default;
};

} // namespace game
