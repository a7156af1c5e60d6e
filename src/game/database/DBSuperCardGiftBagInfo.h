/*
 * Holds the saved state of the cards and two free-gift times; each Visit passes its fields with
 * their key texts to the given visitor.
 */
#pragma once
// Subscription cards ("SuperCardGiftBag" module).
#include "framework/time/DateTime.h"
#include "game/database/DBRecordClock.h"
#include "game/database/DBTypes.h"

namespace game {

class DBCardInfo {
public:
    // The last daily collection.
    fw::DateTime GetTime = DBRecordClock::Now();
    bool IsBuy = false;
    // Days collected, compared with the card's reward days.
    int CollectionTimes = 0;
    int BuyCount = 0;
    fw::DateTime BuyTime = DBRecordClock::Now();

    template <class V> void Visit(V& v) {
        v("GetTime", GetTime);
        v("IsBuy", IsBuy);
        v("CollectionTimes", CollectionTimes);
        v("BuyCount", BuyCount);
        v("BuyTime", BuyTime);
    }
};

class DBSuperCardGiftBagInfo {
public:
    // The clock is read once and the second time copied from the first, so both start equal.
    // FreeGiftReceive must stay declared before HeroFreeGiftReceive, since members are initialised
    // in declaration order.
    DBSuperCardGiftBagInfo() : FreeGiftReceive(DBRecordClock::Now()), HeroFreeGiftReceive(FreeGiftReceive) {}

    // Card id -> card.
    DBDict<int, DBRef<DBCardInfo>> SuperCardInfos;
    fw::DateTime FreeGiftReceive;
    fw::DateTime HeroFreeGiftReceive;

    template <class V> void Visit(V& v) {
        v("SuperCardInfos", SuperCardInfos);
        v("FreeGiftReceive", FreeGiftReceive);
        v("HeroFreeGiftReceive", HeroFreeGiftReceive);
    }
};

} // namespace game
