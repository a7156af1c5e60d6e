#pragma once
// The service of the "SuperCardGiftBag" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBSuperCardGiftBagInfo.h"

namespace game {

class SuperCardGiftBagService : public BaseService<SuperCardGiftBagService> {
    friend class SingletonBase<SuperCardGiftBagService>;

public:
    DBRef<DBSuperCardGiftBagInfo> SuperCardGiftBagInfo;

    std::string ServiceName() const override { return Constant::DBModule::SuperCardGiftBag; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("SuperCardGiftBagInfo", SuperCardGiftBagInfo); }

private:
    SuperCardGiftBagService() = default;
};

} // namespace game
