#pragma once
// The service of the "ChipSystem" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBChipSystemInfo.h"

namespace game {

class ChipSystemService : public TypedFieldService<ChipSystemService> {
    friend class SingletonBase<ChipSystemService>;

public:
    DBRef<DBChipSystemInfo> chipSystemInfo;

    std::string ServiceName() const override { return Constant::DBModule::ChipSystem; }

    template <class V> void VisitKeys(V& v) { v("chipSystemInfo", chipSystemInfo); }

private:
    ChipSystemService() = default;
};

} // namespace game
