#pragma once
// The service of the "OffLineReward" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

class OffLineRewardService : public TypedFieldService<OffLineRewardService> {
    friend class SingletonBase<OffLineRewardService>;

public:
    fw::DateTime OffLineTime;
    int FastHangupNum = 0;
    int FastHangupNum_Ad = 0;
    int FastHangupNum_Energy = 0;
    int Level = 0;
    fw::DateTime HangupRefreshTime;

    std::string ServiceName() const override { return Constant::DBModule::OffLineReward; }

    template <class V> void VisitKeys(V& v) {
        v("OffLineTime", OffLineTime);
        v("FastHangupNum", FastHangupNum);
        v("FastHangupNum_Ad", FastHangupNum_Ad);
        v("FastHangupNum_Energy", FastHangupNum_Energy);
        v("Level", Level);
        v("HangupRefreshTime", HangupRefreshTime);
    }

private:
    OffLineRewardService() = default;
};

} // namespace game
