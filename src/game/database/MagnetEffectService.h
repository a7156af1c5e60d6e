#pragma once
// The service of the "MagnetEffect" module: one typed field per key of its record, written in
// this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

// What the module holds; the magnet perk manager keeps its own copy and hands it back to save.
struct MagnetEffectRecord {
    fw::DateTime FreeGiftReceive;
    fw::DateTime BuyMagnetEffectRefreshTime;

    template <class V> void VisitKeys(V& v) {
        v("FreeGiftReceive", FreeGiftReceive);
        v("BuyMagnetEffectRefreshTime", BuyMagnetEffectRefreshTime);
    }
};

class MagnetEffectService : public TypedFieldService<MagnetEffectService> {
    friend class SingletonBase<MagnetEffectService>;

public:
    MagnetEffectRecord Record;

    std::string ServiceName() const override { return Constant::DBModule::MagnetEffect; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    MagnetEffectService() = default;
};

} // namespace game
