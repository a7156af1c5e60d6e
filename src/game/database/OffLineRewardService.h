#pragma once
// The service of the "OffLineReward" module: one typed field per key of its record, written in this
// order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

// What the module holds; the offline-reward manager keeps its own copy and hands it back to save.
struct OffLineRewardRecord {
    fw::DateTime OffLineTime{};
    int FastHangupNum = 0;
    int FastHangupNum_Ad = 0;
    int FastHangupNum_Energy = 0;
    int Level = 0;
    fw::DateTime HangupRefreshTime{};

    // The day's three quick hang-up counts (free, advertisement, energy) start over.
    void ResetFastHangups() {
        FastHangupNum = 0;
        FastHangupNum_Ad = 0;
        FastHangupNum_Energy = 0;
    }

    template <class V> void VisitKeys(V& v) {
        v("OffLineTime", OffLineTime);
        v("FastHangupNum", FastHangupNum);
        v("FastHangupNum_Ad", FastHangupNum_Ad);
        v("FastHangupNum_Energy", FastHangupNum_Energy);
        v("Level", Level);
        v("HangupRefreshTime", HangupRefreshTime);
    }
};

class OffLineRewardService : public TypedFieldService<OffLineRewardService> {
    friend class SingletonBase<OffLineRewardService>;

public:
    OffLineRewardRecord Record;

    std::string ServiceName() const override { return Constant::DBModule::OffLineReward; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    OffLineRewardService() = default;
};

} // namespace game
