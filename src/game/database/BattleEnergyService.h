#pragma once
// The service of the "BattleEnergy" module: one typed field per key of its record, written in
// this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

// What the module holds; the battle energy manager keeps its own copy and hands it back to save (the
// count it keeps is the energy item's, read again on every load).
struct BattleEnergyRecord {
    int EnergyNum = 0;
    int AdBuyCount = 0;
    int DiamondBuyCount = 0;
    fw::DateTime HangUpRefreshTime;
    fw::DateTime RecoveryStartTime;
    fw::DateTime OneRecoveryEndTime;

    template <class V> void VisitKeys(V& v) {
        v("EnergyNum", EnergyNum);
        v("AdBuyCount", AdBuyCount);
        v("DiamondBuyCount", DiamondBuyCount);
        v("HangUpRefreshTime", HangUpRefreshTime);
        v("RecoveryStartTime", RecoveryStartTime);
        v("OneRecoveryEndTime", OneRecoveryEndTime);
    }
};

class BattleEnergyService : public TypedFieldService<BattleEnergyService> {
    friend class SingletonBase<BattleEnergyService>;

public:
    BattleEnergyRecord Record;

    std::string ServiceName() const override { return Constant::DBModule::BattleEnergy; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    BattleEnergyService() = default;
};

} // namespace game
