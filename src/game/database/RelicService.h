#pragma once
// The service of the "Relic" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBRelicBoxInfo.h"

namespace game {

class RelicService : public TypedFieldService<RelicService> {
    friend class SingletonBase<RelicService>;

public:
    DBRef<DBRelicBoxInfo> RelicInfo;
    DBDict<int, DBList<DBRef<DBRelicGridInfo>>> GridInfo;
    DBDict<int, DBRef<DBRelicInfo>> AllHaveRelic;
    DBDict<int, bool> RelicTalentRed;

    std::string ServiceName() const override { return Constant::DBModule::Relic; }

    template <class V> void VisitKeys(V& v) {
        v("RelicInfo", RelicInfo);
        v("GridInfo", GridInfo);
        v("AllHaveRelic", AllHaveRelic);
        v("RelicTalentRed", RelicTalentRed);
    }

private:
    RelicService() = default;
};

} // namespace game
