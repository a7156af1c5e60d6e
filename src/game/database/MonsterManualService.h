#pragma once
// The service of the "MonsterManual" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBMonsterManualInfo.h"

namespace game {

class MonsterManualService : public BaseService<MonsterManualService> {
    friend class SingletonBase<MonsterManualService>;

public:
    DBRef<DBMonsterManualInfo> monsterInfo;

    std::string ServiceName() const override { return Constant::DBModule::MonsterManual; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) { v("monsterInfo", monsterInfo); }

private:
    MonsterManualService() = default;
};

} // namespace game
