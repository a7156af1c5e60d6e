#pragma once
// The exchange shops (recharge types 4, 5 and 6): the hero and trial-land shop pages, re-rolled at
// each daily refresh.
#include "game/shop/MallModuleBase.h"
#include "game/shop/VOExchangeGiftData.h"

namespace game {

class ExchangeGiftModule : public MallModuleBase<DBExchangeGiftInfo, VOExchangeGiftData> {
public:
    void InitData() override;
    void Update() override;
};

} // namespace game
