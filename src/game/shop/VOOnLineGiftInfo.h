#pragma once
// An online gift's view: counted by the online-gift module, limited by its row, with its place in the
// day's chain.
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOOnLineGiftInfo : public VOMallBaseInfo {
public:
    static constexpr int StatuFinished = 0;
    static constexpr int StatuReady = 1;
    static constexpr int StatuCounting = 2;

    // Finished (not the current gift), ready to collect, or counting down.
    int GiftStatu = StatuFinished;

    using VOMallBaseInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
