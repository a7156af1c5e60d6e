#pragma once
// The service of the "SurviveWay" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBSurviveWayInfo.h"

namespace game {

class SurviveWayService : public BaseService<SurviveWayService> {
    friend class SingletonBase<SurviveWayService>;

public:
    DBRef<DBSurviveWayInfo> SurviveWayInfo;

    std::string ServiceName() const override { return Constant::DBModule::SurviveWay; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("SurviveWayInfo", SurviveWayInfo); }

private:
    SurviveWayService() = default;
};

} // namespace game
