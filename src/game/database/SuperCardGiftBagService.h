#pragma once
// The service of the "SuperCardGiftBag" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBSuperCardGiftBagInfo.h"

namespace game {

class SuperCardGiftBagService : public TypedFieldService<SuperCardGiftBagService> {
    friend class SingletonBase<SuperCardGiftBagService>;

public:
    DBRef<DBSuperCardGiftBagInfo> SuperCardGiftBagInfo;

    std::string ServiceName() const override { return Constant::DBModule::SuperCardGiftBag; }

    template <class V> void VisitKeys(V& v) { v("SuperCardGiftBagInfo", SuperCardGiftBagInfo); }

private:
    SuperCardGiftBagService() = default;
};

} // namespace game
