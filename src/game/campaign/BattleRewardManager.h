#pragma once
// The rewards a battle has earned so far; the finish form grants them. Mode InitManager and ClearManager
// start and end it.
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class BattleRewardManager : public SingletonBase<BattleRewardManager> {
public:
    void Init() { m_Rewards.clear(); }
    void Clear() { m_Rewards.clear(); }
    void AddBattleRewardList(const std::vector<VOUIItemInfo>& items) {
        m_Rewards.insert(m_Rewards.end(), items.begin(), items.end());
    }
    const std::vector<VOUIItemInfo>& Rewards() const { return m_Rewards; }

private:
    std::vector<VOUIItemInfo> m_Rewards;
};

} // namespace game
