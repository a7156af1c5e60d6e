#pragma once
// The service of the "ChipSystem" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBChipSystemInfo.h"

namespace game {

class ChipSystemService : public BaseService<ChipSystemService> {
    friend class SingletonBase<ChipSystemService>;

public:
    DBRef<DBChipSystemInfo> chipSystemInfo;

    std::string ServiceName() const override { return Constant::DBModule::ChipSystem; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("chipSystemInfo", chipSystemInfo); }

private:
    ChipSystemService() = default;
};

} // namespace game
