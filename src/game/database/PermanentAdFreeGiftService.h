#pragma once
// The service of the "PermanentAdFreeGift" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBPermanentAdFreeGiftInfo.h"

namespace game {

class PermanentAdFreeGiftService : public TypedFieldService<PermanentAdFreeGiftService> {
    friend class SingletonBase<PermanentAdFreeGiftService>;

public:
    DBRef<DBPermanentAdFreeGiftInfo> PermanentAdFreeGiftInfo;

    std::string ServiceName() const override { return Constant::DBModule::PermanentAdFreeGift; }

    template <class V> void VisitKeys(V& v) { v("PermanentAdFreeGiftInfo", PermanentAdFreeGiftInfo); }

private:
    PermanentAdFreeGiftService() = default;
};

} // namespace game
