#pragma once
// The service of the "TrialLand" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBTrialLandInfo.h"

namespace game {

class TrialLandService : public BaseService<TrialLandService> {
    friend class SingletonBase<TrialLandService>;

public:
    DBRef<DBTrialLandInfo> TrialLandInfo;

    std::string ServiceName() const override { return Constant::DBModule::TrialLand; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("TrialLandInfo", TrialLandInfo); }

private:
    TrialLandService() = default;
};

} // namespace game
