#pragma once
// The service of the "QuickBuyOrGet" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBQuickBuyOrGetItemInfo.h"

namespace game {

class QuickBuyOrGetService : public BaseService<QuickBuyOrGetService> {
    friend class SingletonBase<QuickBuyOrGetService>;

public:
    // Stored under the key "DBQuickBuyOrGetItemInfo".
    DBDict<QuickType, DBRef<DBQuickBuyOrGetItemInfo>> DBQuickBuyOrGetItemInfos;

    std::string ServiceName() const override { return Constant::DBModule::QuickBuyOrGet; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("DBQuickBuyOrGetItemInfo", DBQuickBuyOrGetItemInfos); }

private:
    QuickBuyOrGetService() = default;
};

} // namespace game
