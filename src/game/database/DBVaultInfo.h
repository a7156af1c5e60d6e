#pragma once
// One vault, keyed by vault id in "VaultInfos".
#include "framework/time/DateTime.h"
#include "game/database/DBRecordClock.h"

namespace game {

class DBVaultInfo {
public:
    // The vault reached its diamond limit.
    bool IsFull = false;
    // The vault's time is over.
    bool IsEnd = false;
    bool IsBuy = false;
    // The ended vault, and the full vault, were shown to the player.
    bool IsShowed = false;
    bool IsFullShowed = false;
    int VaultId = 0;
    fw::DateTime FreeGiftReceive = DBRecordClock::Now();
    int CurrentDiamondNum = 0;
    fw::DateTime EndTime;

    template <class V> void Visit(V& v) {
        v("IsFull", IsFull);
        v("IsEnd", IsEnd);
        v("IsBuy", IsBuy);
        v("IsShowed", IsShowed);
        v("IsFullShowed", IsFullShowed);
        v("VaultId", VaultId);
        v("FreeGiftReceive", FreeGiftReceive);
        v("CurrentDiamondNum", CurrentDiamondNum);
        v("EndTime", EndTime);
    }
};

} // namespace game
