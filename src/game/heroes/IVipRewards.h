#pragma once
// The VIP side of the item store and of the rewards: VIP experience gained as an item goes to the VIP
// level, and a reward list takes the player's VIP bonus. The VIP manager implements it; without one
// there is no VIP data to add to and no bonus.
#include <vector>

#include "game/base/SingleImplementation.h"
#include "game/database/DBTypes.h"
#include "game/database/DBVipInfo.h"
#include "game/heroes/VORewardInfo.h"

namespace game {

class IVipRewards : public SingleImplementation<IVipRewards> {
public:
    virtual ~IVipRewards() = default;

    virtual const DBRef<DBVipInfo>& GetDBData() const = 0;
    virtual void CollectExp(int exp) = 0;
    virtual void VipBonus_Reward(std::vector<VORewardInfo>& rewardList, int vipPrivilegeType) const = 0;

protected:
    IVipRewards() : SingleImplementation(this) {}
};

} // namespace game
