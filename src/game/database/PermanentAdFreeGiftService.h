#pragma once
// The service of the "PermanentAdFreeGift" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBPermanentAdFreeGiftInfo.h"

namespace game {

class PermanentAdFreeGiftService : public BaseService<PermanentAdFreeGiftService> {
    friend class SingletonBase<PermanentAdFreeGiftService>;

public:
    DBRef<DBPermanentAdFreeGiftInfo> PermanentAdFreeGiftInfo;

    std::string ServiceName() const override { return Constant::DBModule::PermanentAdFreeGift; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("PermanentAdFreeGiftInfo", PermanentAdFreeGiftInfo); }

private:
    PermanentAdFreeGiftService() = default;
};

} // namespace game
