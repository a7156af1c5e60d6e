#pragma once
// The breakthrough rewards of one hero as its screen shows them: how many breakthroughs are done, the
// claim state of each reward (2 not yet earned, 1 claimable, 0 claimed) and one skill point per reward.
// The states are the stored record's own list: a claim written there shows here at once.
#include <memory>
#include <vector>

#include "game/database/DBNewRoleInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/VOItemInfo.h"

namespace game {

class VOBreakthroughRewardInfo {
public:
    int RoleId = 0;
    int BreakthroughTime = 0;
    std::vector<VOItemInfo> BreakthroughRewardList;

    // Before the hero's record exists: every member at its default, the id too.
    explicit VOBreakthroughRewardInfo(int roleId);
    // From the stored record: one skill point (2008 ×1) per claim state.
    explicit VOBreakthroughRewardInfo(DBRef<DBBreakthroughRewardInfo> record);

    // Whether the record was made from the stored rewards (one made from a hero id has no states).
    bool HasRecord() const { return m_Record != nullptr; }
    // The stored record's claim states; only for a record that HasRecord.
    DBList<int>& BreakthroughRewardReceivedState() { return m_Record->BreakthroughRewardReceivedState; }
    const DBList<int>& BreakthroughRewardReceivedState() const {
        return m_Record->BreakthroughRewardReceivedState;
    }

private:
    DBRef<DBBreakthroughRewardInfo> m_Record;
};

} // namespace game
