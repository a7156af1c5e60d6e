#pragma once
// An advertisement exchange gift's view: counted by its module, limited by its row.
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOAdVideoGiftData : public VOMallBaseInfo {
public:
    using VOMallBaseInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
