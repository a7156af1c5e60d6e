#pragma once
// The service of the "AdsReward" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

class AdsRewardService : public BaseService<AdsRewardService> {
    friend class SingletonBase<AdsRewardService>;

public:
    fw::DateTime AdBoxRefresh;
    int AdBoxTime = 0;
    fw::DateTime AdBoxTimeRefresh;
    bool IsRefreshBox = false;

    std::string ServiceName() const override { return Constant::DBModule::AdsReward; }

    // Refuses to load from the file when the file is missing. A text handed in (a cloud restore of a
    // module that is missing locally) loads without a file.
    void LoadData(std::optional<std::string_view> dataSource) override {
        RequireModuleFile(dataSource, "AdsRewardService");
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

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
