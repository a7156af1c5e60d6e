#pragma once
// The rewards the battle now running (or last run) collected, as the stage's reward list reads them:
// merged by item, the money scaled by the stage's money multiplier. The battle's reward manager
// implements it; without one the battle collected nothing.
#include <vector>

#include "game/base/SingleImplementation.h"
#include "game/heroes/VOItemInfo.h"

namespace game {

class IBattleRewards : public SingleImplementation<IBattleRewards> {
public:
    virtual ~IBattleRewards() = default;

    virtual std::vector<VOItemInfo> GetBattleRewardList() const = 0;

protected:
    IBattleRewards() : SingleImplementation(this) {}
};

} // namespace game
