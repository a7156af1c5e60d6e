#pragma once
// A video gift's view: counted by the video-gift module; its daily allowance is the row's limit.
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOVideoGiftInfo : public VOMallBaseInfo {
public:
    using VOMallBaseInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
