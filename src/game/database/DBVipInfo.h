#pragma once
// VIP progress ("Vip" module).
#include <functional>

#include "framework/time/DateTime.h"
#include "game/database/DBTypes.h"

namespace game {

class DBVipInfo {
public:
    // The id and grade of the first row of the VIP table.
    struct FirstVipRow {
        int Id = 0;
        int VIPgrade = 0;
    };
    using FirstVipRowSource = std::function<FirstVipRow()>;

    // A new record starts at the first VIP level: the id and grade of the VIP table's first row. The
    // VIP table is not loaded by the game yet; until the shop features set the source that reads it,
    // a new record starts at id 0, grade 0.
    DBVipInfo();
    static void SetFirstVipRowSource(FirstVipRowSource source);

    int CurrentVipId = 0;
    int CurrentVipGrade = 0;
    int CurrentVipExp = 0;
    // When the daily free VIP gift was last taken.
    fw::DateTime FreeGiftReceive;
    // VIP pack -> number bought.
    DBDict<int, int> PurchasedDic;

    template <class V> void Visit(V& v) {
        v("CurrentVipId", CurrentVipId);
        v("CurrentVipGrade", CurrentVipGrade);
        v("CurrentVipExp", CurrentVipExp);
        v("FreeGiftReceive", FreeGiftReceive);
        v("PurchasedDic", PurchasedDic);
    }
};

} // namespace game
