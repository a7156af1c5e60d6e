#pragma once
// The gifts earned by watched advertisements (recharge type 8, the Daric gift 100001). Until they are
// built none is offered.
#include <set>

#include "game/shop/MallModuleBase.h"
#include "game/shop/VOAdVideoGiftData.h"

namespace game {

class AdVideoExchangeGiftModule : public MallModuleBase<DBAdVideoExchangeGiftInfo, VOAdVideoGiftData> {
public:
    void InitData() override;

    // The gifts on offer and those that have popped up; empty until the gifts are built.
    std::set<int> Offered;
    std::set<int> Popped;
    bool HasGift(int giftId) const { return Offered.contains(giftId); }
    // The gift has popped up once in this save.
    bool IsPopup(int giftId) const { return Popped.contains(giftId); }
    void SetPopupData(int giftId) { Popped.insert(giftId); }
    // Enough advertisements were watched to take the gift.
    bool IsCanGetDaricGift() const { return false; }
    // Opens the Daric gift form (263) while advertisements are missing; the grant itself is not built,
    // so that is always.
    void OpenDaricGift(bool isClick) const;
};

} // namespace game
