#pragma once
// The service of the "SevenDayAd" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBSevenDayAdInfo.h"

namespace game {

class SevenDayAdRewardService : public BaseService<SevenDayAdRewardService> {
    friend class SingletonBase<SevenDayAdRewardService>;

public:
    DBRef<DBSevenDayAdInfo> SevenDayAdInfo;

    std::string ServiceName() const override { return Constant::DBModule::SevenDayAd; }

    // Refuses to load from the file when the file is missing. A text handed in (a cloud restore of a
    // module that is missing locally) loads without a file.
    void LoadData(std::optional<std::string_view> dataSource) override {
        RequireModuleFile(dataSource, "SevenDayAdRewardService");
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("SevenDayAdInfo", SevenDayAdInfo); }

private:
    SevenDayAdRewardService() = default;
};

} // namespace game
