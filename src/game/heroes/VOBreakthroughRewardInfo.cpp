#include "game/heroes/VOBreakthroughRewardInfo.h"

#include "game/heroes/ItemIdEnum.h"

namespace game {

// Made before the hero's record exists: nothing is known yet, not even the id.
VOBreakthroughRewardInfo::VOBreakthroughRewardInfo(int /*roleId*/)
    : m_Record(MakeDB<DBBreakthroughRewardInfo>()) {}

VOBreakthroughRewardInfo::VOBreakthroughRewardInfo(DBRef<DBBreakthroughRewardInfo> record)
    : m_Record(record != nullptr ? std::move(record) : MakeDB<DBBreakthroughRewardInfo>()) {
    RoleId = m_Record->RoleId;
    BreakthroughTime = m_Record->BreakthroughTime;
    for (size_t i = 0; i < m_Record->BreakthroughRewardReceivedState.size(); ++i)
        BreakthroughRewardList.emplace_back(ItemIdEnum::ROLE_SKILL_POINT, 1);
}

} // namespace game
