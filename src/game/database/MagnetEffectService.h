#pragma once
// The service of the "MagnetEffect" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

class MagnetEffectService : public TypedFieldService<MagnetEffectService> {
    friend class SingletonBase<MagnetEffectService>;

public:
    fw::DateTime FreeGiftReceive;
    fw::DateTime BuyMagnetEffectRefreshTime;

    std::string ServiceName() const override { return Constant::DBModule::MagnetEffect; }

    template <class V> void VisitKeys(V& v) {
        v("FreeGiftReceive", FreeGiftReceive);
        v("BuyMagnetEffectRefreshTime", BuyMagnetEffectRefreshTime);
    }

private:
    MagnetEffectService() = default;
};

} // namespace game
