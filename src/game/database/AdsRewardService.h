#pragma once
// The service of the "AdsReward" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

class AdsRewardService : public CheckedFieldService<AdsRewardService> {
    friend class SingletonBase<AdsRewardService>;

public:
    fw::DateTime AdBoxRefresh;
    int AdBoxTime = 0;
    fw::DateTime AdBoxTimeRefresh;
    bool IsRefreshBox = false;

    static constexpr const char* CheckedName = "AdsRewardService";

    std::string ServiceName() const override { return Constant::DBModule::AdsReward; }

    template <class V> void VisitKeys(V& v) {
        v("AdBoxRefresh", AdBoxRefresh);
        v("AdBoxTime", AdBoxTime);
        v("AdBoxTimeRefresh", AdBoxTimeRefresh);
        v("IsRefreshBox", IsRefreshBox);
    }

private:
    AdsRewardService() = default;
};

} // namespace game
