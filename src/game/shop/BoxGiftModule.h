#pragma once
// The chests (recharge type 12): the free chest (index 0), the classic (1) and the supreme (2), with
// their daily extra draws and refresh times.
#include <vector>

#include "game/shop/MallModuleBase.h"
#include "game/shop/VOBoxGiftData.h"

namespace game {

class DRRechargeLib;

class BoxGiftModule : public MallModuleBase<DBBoxGiftInfo, VOBoxGiftData> {
public:
    void InitData() override;
    void Update() override;
    // Every chest row has its daily extra draws.
    void DealData();

    static std::vector<const DRRechargeLib*> ChestRows();
};

} // namespace game
