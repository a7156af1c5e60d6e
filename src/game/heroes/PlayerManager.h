#pragma once
// The player's account: id, nickname, level and experience, the recruit and daily-task levels, the
// claim states of the player-level rewards, the analytics user id and the registration time. Kept in
// the "Player" module.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBPlayer.h"
#include "game/database/DBTypes.h"
#include "game/database/PlayerService.h"
#include "game/heroes/VOPlayer.h"
#include "game/heroes/VOPlayerUpgradeReward.h"

namespace game {

class PlayerManager : public SingletonBase<PlayerManager> {
    friend class SingletonBase<PlayerManager>;

public:
    // Loads the "Player" module, or builds a new account and saves it.
    void Init();
    // Takes the account from the module file, or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    // Builds a new account (level 1, a random id, registered now).
    void InitData();
    bool SaveData();

    // A new snapshot of the account.
    VOPlayer GetPlayerInfo() const;
    int GetPlayerLevel() const;
    bool IsMaxPlayerLevel() const;
    // Adds experience, raising the level through the player-level rows; below 1 changes nothing.
    void AddPlayerExp(int addExp);

    void SetAPIUserId(const std::string& apiUserId);
    // The user id the analytics server gave this installation; empty until registered.
    const std::string& GetAPIUserId() const { return m_Record.APIUserId; }
    // When the player's data was first created.
    fw::DateTime RegisterTime() const { return m_Record.RegisterTime; }

    // The claim records of the player-level rewards, in order of creation.
    const DBList<DBRef<DBPlayerLevelRewardInfo>>& GetPlayerLevelRewardInfos() const {
        return m_Record.PlayerLevelRewardInfoList;
    }

private:
    PlayerManager() = default;

    void UpdatePlayerLevel(int addExp);
    // Records the claim states of a level just reached; returns its rewards that are not items.
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> CheckPlayerLevelRewardsState(int level);

    // The module's record as the manager keeps it (its account is never null).
    PlayerRecord m_Record;
};

} // namespace game
