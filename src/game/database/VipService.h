#pragma once
// The service of the "Vip" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBVipInfo.h"

namespace game {

class VipService : public TypedFieldService<VipService> {
    friend class SingletonBase<VipService>;

public:
    DBRef<game::DBVipInfo> DBVipInfo;

    std::string ServiceName() const override { return Constant::DBModule::Vip; }

    template <class V> void VisitKeys(V& v) { v("DBVipInfo", DBVipInfo); }

private:
    VipService() = default;
};

} // namespace game
