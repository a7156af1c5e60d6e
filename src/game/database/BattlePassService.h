#pragma once
// The service of the "BattlePass" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBBattlePassInfo.h"

namespace game {

class BattlePassService : public TypedFieldService<BattlePassService> {
    friend class SingletonBase<BattlePassService>;

public:
    DBDict<int, DBRef<DBBattlePassInfo>> BattlePassInfo;

    std::string ServiceName() const override { return Constant::DBModule::BattlePass; }

    template <class V> void VisitKeys(V& v) { v("BattlePassInfo", BattlePassInfo); }

private:
    BattlePassService() = default;
};

} // namespace game
