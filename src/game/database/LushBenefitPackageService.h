#pragma once
// The service of the "LushBenefitPackage" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

class LushBenefitPackageService : public CheckedFieldService<LushBenefitPackageService> {
    friend class SingletonBase<LushBenefitPackageService>;

public:
    bool IsGetIt = false;
    int AdViews = 0;
    int CurrentPlayerLevel = 0;
    fw::DateTime FreeGiftReceive;
    fw::DateTime StartRefreshTime;
    fw::DateTime NextAdViewTime;

    static constexpr const char* CheckedName = "LushBenefitPackageService";

    std::string ServiceName() const override { return Constant::DBModule::LushBenefitPackage; }

    template <class V> void VisitKeys(V& v) {
        v("IsGetIt", IsGetIt);
        v("AdViews", AdViews);
        v("CurrentPlayerLevel", CurrentPlayerLevel);
        v("FreeGiftReceive", FreeGiftReceive);
        v("StartRefreshTime", StartRefreshTime);
        v("NextAdViewTime", NextAdViewTime);
    }

private:
    LushBenefitPackageService() = default;
};

} // namespace game
