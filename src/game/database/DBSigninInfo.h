#pragma once
// One day of the sign-in cycle ("Signin" module).
#include "game/database/DBRewardInfo.h"

namespace game {

class DBSigninInfo {
public:
    // Day number from 1.
    int signDayIndex = 0;
    // 1 claimable; a new cycle starts with day 1 at 1 and the other days at 0.
    int signState = 0;
    DBRef<DBRewardInfo> RewardInfo = MakeDB<DBRewardInfo>();

    template <class V> void Visit(V& v) {
        v("signDayIndex", signDayIndex);
        v("signState", signState);
        v("RewardInfo", RewardInfo);
    }
};

} // namespace game
