#pragma once
// An online gift's view: counted by the online-gift module, limited by its row.
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOOnLineGiftInfo : public VOMallBaseInfo {
public:
    using VOMallBaseInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
