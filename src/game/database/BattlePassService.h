#pragma once
// The service of the "BattlePass" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBBattlePassInfo.h"

namespace game {

class BattlePassService : public BaseService<BattlePassService> {
    friend class SingletonBase<BattlePassService>;

public:
    DBDict<int, DBRef<DBBattlePassInfo>> BattlePassInfo;

    std::string ServiceName() const override { return Constant::DBModule::BattlePass; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("BattlePassInfo", BattlePassInfo); }

private:
    BattlePassService() = default;
};

} // namespace game
