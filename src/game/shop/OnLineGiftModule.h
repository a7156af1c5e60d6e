#pragma once
// The online gifts (recharge type 7): a chain of gifts, each after its own time online, restarted at
// the daily refresh.
#include "game/shop/MallModuleBase.h"
#include "game/shop/VOOnLineGiftInfo.h"

namespace game {

class OnLineGiftModule : public MallModuleBase<DBOnLineGiftInfo, VOOnLineGiftInfo> {
public:
    void InitData() override;
    void Update() override;
};

} // namespace game
