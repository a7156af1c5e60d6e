#include "game/database/DBRewardInfo.h"

#include <stdexcept>
#include <string>

namespace game {

DBRewardInfo::DBRewardInfo(const std::vector<int>& values) {
    // Checked before indexing; further values are ignored, so [1, 20, 5, 9] gives type 1, id 20
    // and count 5.
    if (values.size() < 3) {
        throw std::invalid_argument("DBRewardInfo needs [reward type, id, count], got " +
                                    std::to_string(values.size()) + " values");
    }
    rewardType = values[0];
    id = values[1];
    num = values[2];
}

DBRef<DBRewardInfo> DBRewardInfo::CopySelf() const {
    // The flags are not copied: the fresh entry's defaults leave both false.
    auto copy = MakeDB<DBRewardInfo>();
    copy->rewardType = rewardType;
    copy->id = id;
    copy->num = num;
    return copy;
}

} // namespace game
