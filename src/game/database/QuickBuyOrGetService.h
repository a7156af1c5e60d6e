#pragma once
// The service of the "QuickBuyOrGet" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBQuickBuyOrGetItemInfo.h"

namespace game {

class QuickBuyOrGetService : public TypedFieldService<QuickBuyOrGetService> {
    friend class SingletonBase<QuickBuyOrGetService>;

public:
    // Stored under the key "DBQuickBuyOrGetItemInfo".
    DBDict<QuickType, DBRef<DBQuickBuyOrGetItemInfo>> DBQuickBuyOrGetItemInfos;

    std::string ServiceName() const override { return Constant::DBModule::QuickBuyOrGet; }

    template <class V> void VisitKeys(V& v) { v("DBQuickBuyOrGetItemInfo", DBQuickBuyOrGetItemInfos); }

private:
    QuickBuyOrGetService() = default;
};

} // namespace game
