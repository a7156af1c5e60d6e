#pragma once
// The service of the "MonsterManual" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBMonsterManualInfo.h"

namespace game {

class MonsterManualService : public TypedFieldService<MonsterManualService> {
    friend class SingletonBase<MonsterManualService>;

public:
    DBRef<DBMonsterManualInfo> monsterInfo;

    std::string ServiceName() const override { return Constant::DBModule::MonsterManual; }

    template <class V> void VisitKeys(V& v) { v("monsterInfo", monsterInfo); }

private:
    MonsterManualService() = default;
};

} // namespace game
