#pragma once
// A chest's view: its position among the chests (0 free, 1 classic, 2 supreme), what it costs, the card
// group it draws from and how many cards an opening draws. The chest page may set the price to one key.
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOBoxGiftData : public VOMallBaseInfo {
public:
    // The position among the chests.
    int Index = 0;
    // The currency item of a priced chest; 0 when not priced.
    int MoneyId = 0;
    int RecruitGroup = 0;
    float Price = 0.f;
    // Cards per opening.
    int Num = 0;

    // The chest of that row at that position; openings counted against the day's allowance for a
    // limited chest, unlimited otherwise. The rewards stay empty: the draw decides them.
    void Init(const DRRechargeLib& row, int index) override;
};

} // namespace game
