#pragma once
// The advertisement-removal pack ("PermanentAdFreeGift" module).
#include "framework/time/DateTime.h"
#include "game/database/DBRecordClock.h"

namespace game {

class DBPermanentAdFreeGiftInfo {
public:
    int WatchAdCount = 0;
    bool IsBuyGift = false;
    // Advertisements removed for good.
    bool IsBuyPermanent = false;
    // The advertisement-free flags of the difficult and of the normal campaign.
    bool IsVipNoAdsDifficult = false;
    bool IsVipNoAdsNomal = false;
    // The last taking of the pack's two free gifts.
    fw::DateTime FreeGiftReceive = DBRecordClock::Now();
    fw::DateTime FreeGiftReceive1 = DBRecordClock::Now();

    template <class V> void Visit(V& v) {
        v("WatchAdCount", WatchAdCount);
        v("IsBuyGift", IsBuyGift);
        v("IsBuyPermanent", IsBuyPermanent);
        v("IsVipNoAdsDifficult", IsVipNoAdsDifficult);
        v("IsVipNoAdsNomal", IsVipNoAdsNomal);
        v("FreeGiftReceive", FreeGiftReceive);
        v("FreeGiftReceive1", FreeGiftReceive1);
    }
};

} // namespace game
