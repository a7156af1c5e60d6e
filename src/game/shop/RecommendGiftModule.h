#pragma once
// The recommended timed packs (recharge type 9), sold for money. Until their offers are built none is
// open and none pops up by itself; the ended ones leave the record each second.
#include "framework/time/TimeSpan.h"
#include "game/shop/PayMallModule.h"
#include "game/shop/VORecommendGiftData.h"

namespace game {

class RecommendGiftModule : public PayMallModule<DBRecommendGiftInfo, VORecommendGiftData> {
public:
    void Update() override;

    // The next menu opening pops the recommended gift up (cleared when it does).
    bool AutoPopup = false;
    bool HasGift() const { return false; }
    // Time until the first open gift ends.
    fw::TimeSpan GetFirstTime() const { return {}; }
};

} // namespace game
