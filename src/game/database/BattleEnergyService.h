#pragma once
// The service of the "BattleEnergy" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

class BattleEnergyService : public TypedFieldService<BattleEnergyService> {
    friend class SingletonBase<BattleEnergyService>;

public:
    int EnergyNum = 0;
    int AdBuyCount = 0;
    int DiamondBuyCount = 0;
    fw::DateTime HangUpRefreshTime;
    fw::DateTime RecoveryStartTime;
    fw::DateTime OneRecoveryEndTime;

    std::string ServiceName() const override { return Constant::DBModule::BattleEnergy; }

    template <class V> void VisitKeys(V& v) {
        v("EnergyNum", EnergyNum);
        v("AdBuyCount", AdBuyCount);
        v("DiamondBuyCount", DiamondBuyCount);
        v("HangUpRefreshTime", HangUpRefreshTime);
        v("RecoveryStartTime", RecoveryStartTime);
        v("OneRecoveryEndTime", OneRecoveryEndTime);
    }

private:
    BattleEnergyService() = default;
};

} // namespace game
