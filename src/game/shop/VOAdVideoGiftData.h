#pragma once
// An advertisement exchange gift's view: counted by its module, limited by its row, with the
// advertisements it needs (the row's second price value) and those counted when the view was built.
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOAdVideoGiftData : public VOMallBaseInfo {
public:
    int CurrentPlayNum = 0;
    int TotalPlayNum = 0;

    using VOMallBaseInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
