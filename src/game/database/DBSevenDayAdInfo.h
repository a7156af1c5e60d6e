#pragma once
// The seven-day advertisement rewards ("SevenDayAd" module).
#include "framework/time/DateTime.h"
#include "game/database/DBRecordClock.h"
#include "game/database/DBTypes.h"

namespace game {

class DBSevenDayAdInfo {
public:
    // Advertisement point -> advertisements watched.
    DBDict<int, int> AdPointWatchCountInfos;
    // Claim state of the two extra rewards. Read back at the stored length.
    DBList<int> GetOtherRewardState = DBList<int>(2, 0);
    // The next daily refresh.
    fw::DateTime SigninRefreshTime = DBRecordClock::NextDayRefreshTime();
    int SigninWeekNum = 0;
    int TotalSigninDays = 0;
    int ToDayWatchAdCount = 0;
    bool ToDayCanGetReward = true;

    template <class V> void Visit(V& v) {
        v("AdPointWatchCountInfos", AdPointWatchCountInfos);
        v("GetOtherRewardState", GetOtherRewardState);
        v("SigninRefreshTime", SigninRefreshTime);
        v("SigninWeekNum", SigninWeekNum);
        v("TotalSigninDays", TotalSigninDays);
        v("ToDayWatchAdCount", ToDayWatchAdCount);
        v("ToDayCanGetReward", ToDayCanGetReward);
    }
};

} // namespace game
