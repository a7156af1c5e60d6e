#pragma once
// The one path by which rewards are granted outside battle: parses reward entries, turns a hero the
// player already owns into its fragments, fragments of a star-capped hero into star dust, unlocks new
// heroes and adds everything else to the item store.
#include <memory>
#include <string>
#include <vector>

#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/VORewardInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class RewardUtility {
public:
    RewardUtility() = delete;

    // Grants a reward list from a table: [item id, count] and [1, item id, count] are items (each
    // granted twice, the doubled copies first, when isDouble), [2, hero id, count] is a hero (the count
    // is ignored; an owned hero becomes fragments). Entries of other shapes grant nothing. A VIP bonus
    // is added for a vipPrivilegeType other than 0 unless the reward is a video reward.
    static std::shared_ptr<CommonGetRewardFormData>
    ReceiveReward(const std::vector<std::vector<int>>& rewards, const std::string& reason,
                  bool isDouble = false, int vipPrivilegeType = 0, bool isVideo = false);

    // Grants one reward record (an item, or a hero when its Type is Role).
    static std::shared_ptr<CommonGetRewardFormData> ReceiveReward(const VOUIItemInfo& item,
                                                                  const std::string& reason);

    // Grants records as drawn: heroes are unlocked or turned into fragments, the rest is converted and
    // added to the item store. The returned form data lists the drawn and the granted records.
    static std::shared_ptr<CommonGetRewardFormData> RewardConversion(const std::vector<VOUIItemInfo>& items,
                                                                     const std::string& reason);

    // The view record of an item of the item table.
    static VOUIItemInfo ItemToUIItem(int itemId, long long num, bool isDouble, bool isVip);
    // The view record of a hero reward.
    static VOUIItemInfo RoleToUIItem(int roleId);
    // The view record of a reward of a list: an item through ItemToUIItem, a hero through RoleToUIItem;
    // a reward of another type (or without its record) gives an empty record.
    static VOUIItemInfo VORewardInfoToVOUIItemInfo(const VORewardInfo& reward);

private:
    // The record as it is granted: an owned hero becomes its fragments (a new hero is unlocked here),
    // a fragment of a star-capped hero becomes star dust.
    static VOUIItemInfo Conversion(const VOUIItemInfo& item, const std::string& reason);
};

} // namespace game
