/*
 * An abstract interface through which other features read the player's account and hand it
 * experience or reward claims, without depending on the class that does the work.
 */
#pragma once
// What the player's account answers and does for every other feature.
#include <string>
#include <vector>

#include "game/heroes/VOPlayer.h"
#include "game/heroes/VOPlayerLevelRewardInfo.h"

namespace game {

class IPlayerManager {
public:
    virtual ~IPlayerManager() = default;

    virtual void Init() = 0;
    virtual void SetAPIUserId(const std::string& apiUserId) = 0;
    // Returned by reference, so an implementation has to hold the string itself.
    virtual const std::string& GetAPIUserId() const = 0;
    virtual void ReceivePlayerLevelReward(int playerLevel) = 0;
    virtual void AddPlayerExp(int addExp) = 0;
    virtual VOPlayer GetPlayerInfo() const = 0;
    virtual std::vector<VOPlayerLevelRewardInfo> GetPlayerLevelRewardInfoList() const = 0;
    virtual bool IsMaxPlayerLevel() const = 0;

protected:
    // Protected, so copying through the interface cannot slice an implementation.
    IPlayerManager() = default;
    IPlayerManager(const IPlayerManager&) = default;
    IPlayerManager& operator=(const IPlayerManager&) = default;
};

} // namespace game
