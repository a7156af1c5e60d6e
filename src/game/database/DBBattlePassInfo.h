#pragma once
// One battle pass or growth fund, keyed by pass type in "BattlePassInfo".
#include "framework/time/DateTime.h"
#include "game/database/DBRecordClock.h"
#include "game/database/DBTypes.h"

namespace game {

class DBBattlePassInfo {
public:
    // The paid track is bought.
    bool BuyVip = false;
    fw::DateTime FreeGiftReceive = DBRecordClock::Now();
    // Level -> reward state.
    DBDict<int, int> BattlePassStatus;

    template <class V> void Visit(V& v) {
        v("BuyVip", BuyVip);
        v("FreeGiftReceive", FreeGiftReceive);
        v("BattlePassStatus", BattlePassStatus);
    }
};

} // namespace game
