#pragma once
// The advertisement gifts (recharge type 3): a daily allowance per gift and a cool-down after each
// advertisement, all reset at the daily refresh.
#include "game/shop/MallModuleBase.h"
#include "game/shop/VOVideoGiftInfo.h"

namespace game {

class VideoGiftModule : public MallModuleBase<DBVideoGiftInfo, VOVideoGiftInfo> {
public:
    void InitData() override;
    void Update() override;
};

} // namespace game
