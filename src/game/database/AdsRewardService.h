#pragma once
// The service of the "AdsReward" module: one typed field per key of its record, written in
// this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

// What the module holds; the advertisement box manager keeps its own copy and hands it back to save.
struct AdsRewardRecord {
    fw::DateTime AdBoxRefresh;
    int AdBoxTime = 0;
    fw::DateTime AdBoxTimeRefresh;
    bool IsRefreshBox = false;

    template <class V> void VisitKeys(V& v) {
        v("AdBoxRefresh", AdBoxRefresh);
        v("AdBoxTime", AdBoxTime);
        v("AdBoxTimeRefresh", AdBoxTimeRefresh);
        v("IsRefreshBox", IsRefreshBox);
    }
};

class AdsRewardService : public CheckedFieldService<AdsRewardService> {
    friend class SingletonBase<AdsRewardService>;

public:
    AdsRewardRecord Record;

    static constexpr const char* CheckedName = "AdsRewardService";

    std::string ServiceName() const override { return Constant::DBModule::AdsReward; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    AdsRewardService() = default;
};

} // namespace game
