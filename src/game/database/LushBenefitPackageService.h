#pragma once
// The service of the "LushBenefitPackage" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

class LushBenefitPackageService : public BaseService<LushBenefitPackageService> {
    friend class SingletonBase<LushBenefitPackageService>;

public:
    bool IsGetIt = false;
    int AdViews = 0;
    int CurrentPlayerLevel = 0;
    fw::DateTime FreeGiftReceive;
    fw::DateTime StartRefreshTime;
    fw::DateTime NextAdViewTime;

    std::string ServiceName() const override { return Constant::DBModule::LushBenefitPackage; }

    // Refuses to load from the file when the file is missing. A text handed in (a cloud restore of a
    // module that is missing locally) loads without a file.
    void LoadData(std::optional<std::string_view> dataSource) override {
        RequireModuleFile(dataSource, "LushBenefitPackageService");
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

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
