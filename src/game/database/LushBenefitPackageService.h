#pragma once
// The service of the "LushBenefitPackage" module: one typed field per key of its record, written in
// this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

// What the module holds; the benefit package manager keeps its own copy and hands it back to save.
struct LushBenefitPackageRecord {
    bool IsGetIt = false;
    int AdViews = 0;
    int CurrentPlayerLevel = 0;
    fw::DateTime FreeGiftReceive;
    fw::DateTime StartRefreshTime;
    fw::DateTime NextAdViewTime;

    template <class V> void VisitKeys(V& v) {
        v("IsGetIt", IsGetIt);
        v("AdViews", AdViews);
        v("CurrentPlayerLevel", CurrentPlayerLevel);
        v("FreeGiftReceive", FreeGiftReceive);
        v("StartRefreshTime", StartRefreshTime);
        v("NextAdViewTime", NextAdViewTime);
    }
};

class LushBenefitPackageService : public CheckedFieldService<LushBenefitPackageService> {
    friend class SingletonBase<LushBenefitPackageService>;

public:
    LushBenefitPackageRecord Record;

    static constexpr const char* CheckedName = "LushBenefitPackageService";

    std::string ServiceName() const override { return Constant::DBModule::LushBenefitPackage; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    LushBenefitPackageService() = default;
};

} // namespace game
