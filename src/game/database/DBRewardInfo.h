#pragma once
// One reward entry: of a sign-in day and of several reward lists.
#include <vector>

#include "game/database/DBTypes.h"

namespace game {

class DBRewardInfo {
public:
    DBRewardInfo() = default;
    // From [reward type, id, count]; both flags false. A list shorter than three values throws
    // std::invalid_argument (the caller passed a broken table row).
    explicit DBRewardInfo(const std::vector<int>& values);

    int rewardType = 0;
    int id = 0;
    int num = 0;
    // The entry is the VIP part of a reward.
    bool isVip = false;
    bool isDouble = false;

    // A new entry with the same type, id and count and both flags false.
    DBRef<DBRewardInfo> CopySelf() const;

    template <class V> void Visit(V& v) {
        v("rewardType", rewardType);
        v("id", id);
        v("num", num);
        v("isVip", isVip);
        v("isDouble", isDouble);
    }
};

} // namespace game
