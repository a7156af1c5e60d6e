#pragma once
// A recommended pack's view: counted by the recommended-gift module, limited by its row. Built from an
// open offer, it carries the rule's kind and pictures, the offer's end and its free bonus.
#include <optional>
#include <string>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/shop/VORechargeInfo.h"

namespace game {

class DRGiftReward;
class DBRecommendGiftItemInfo;

class VORecommendGiftData : public VORechargeInfo {
public:
    VORecommendGiftData() = default;
    // The view of an open offer of that rule (Init still to run with the offer's recharge row).
    VORecommendGiftData(const DRGiftReward& rule, const DBRecommendGiftItemInfo& offer);

    int GiftType = 0;
    int TitleType = 0;
    // The hero display of the rule's ShowRoleSpineId: the item "spine_role_{id}1".
    std::string RoleImage;
    bool CollectClickGift = false;
    fw::DateTime EndTime;
    // The rewards from the fourth on (highest quality first); none with three or fewer.
    std::optional<std::vector<VOUIItemInfo>> RewardInfoList2;

    using VORechargeInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
