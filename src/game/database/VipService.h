#pragma once
// The service of the "Vip" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBVipInfo.h"

namespace game {

class VipService : public BaseService<VipService> {
    friend class SingletonBase<VipService>;

public:
    DBRef<game::DBVipInfo> DBVipInfo;

    std::string ServiceName() const override { return Constant::DBModule::Vip; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("DBVipInfo", DBVipInfo); }

private:
    VipService() = default;
};

} // namespace game
