#pragma once
// A player level-up as its tips form shows it: the levels before and after, what the new levels give
// besides items, and the rewards form data of the heroes those levels granted (already granted: the
// tips form only shows them).
#include <functional>
#include <memory>
#include <vector>

#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/VOPlayerUpgradeReward.h"

namespace game {

class VOPlayerUpgradeTipData {
public:
    int OrgLevel = 0;
    int Level = 0;
    // The same rewards the level-up event carries.
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> Rewards;
    // Run when the tips form closes; may be empty.
    std::function<void()> CloseCallback;
    // The heroes of these levels as they were granted (a hero already owned arrives as fragments); null
    // when the levels gave none.
    std::shared_ptr<CommonGetRewardFormData> RoleRewardFormData;

    VOPlayerUpgradeTipData(int orgLevel, int level,
                           std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards,
                           std::function<void()> closeCallback)
        : OrgLevel(orgLevel), Level(level), Rewards(std::move(rewards)),
          CloseCallback(std::move(closeCallback)) {}
};

} // namespace game
