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
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/IPlayerManager.h"
#include "game/heroes/VOPlayer.h"
#include "game/heroes/VOPlayerLevelRewardInfo.h"
#include "game/heroes/VOPlayerUpgradeReward.h"
#include "game/heroes/VOPlayerUpgradeTipData.h"

namespace game {

class DRPlayerLevel;

class PlayerManager : public SingletonBase<PlayerManager>, public IPlayerManager {
    friend class SingletonBase<PlayerManager>;

public:
    // The kinds of a player-level reward entry: [1, item, count], [2, function], [3, hero],
    // [4, function level].
    static constexpr int ItemRewardKind = 1;
    static constexpr int FunctionRewardKind = 2;
    static constexpr int RoleRewardKind = 3;
    static constexpr int FunctionLevelRewardKind = 4;
    // Claim states of a level: not reached (no record), claimable, claimed or nothing to claim.
    static constexpr int RewardNotReached = 0;
    static constexpr int RewardClaimable = 1;
    static constexpr int RewardClaimed = 2;

    // Forgets a waiting level-up tip; loads the "Player" module, or builds a new account and saves it.
    void Init() override;
    // Takes the account from the module file, or from a module text (a cloud restore).
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    // Builds a new account (level 1, a random id, registered now).
    void InitData();
    // Throws std::out_of_range naming the level when the stored player level has no row of the
    // player-level table (while the table has rows): the module is then read from its last good copy.
    void CheckLevel() const;
    bool SaveData();

    // A new snapshot of the account.
    VOPlayer GetPlayerInfo() const override;
    int GetPlayerLevel() const;
    bool IsMaxPlayerLevel() const override;
    // Adds experience, raising the level through the player-level rows; below 1 changes nothing. The
    // heroes of the levels reached are granted here, and the level-up waits as the tip for the menu.
    void AddPlayerExp(int addExp) override;

    // Claims the item rewards of a reached level once; fires DBPlayerLevelRewardReceiveEvent.
    void ReceivePlayerLevelReward(int playerLevel) override;
    // The growth road: every level but the first, with its rewards and claim state.
    std::vector<VOPlayerLevelRewardInfo> GetPlayerLevelRewardInfoList() const override;
    // The first claim record of the level; null when the level is not reached.
    DBRef<DBPlayerLevelRewardInfo> GetDBPlayerLvRewardInfo(int playerLevel) const;
    // Some reached level has items to claim.
    bool CheckHasReward() const;
    // Records only the first entry of the level's row; its upgrade reward, none for an item entry or at
    // player level 1.
    std::shared_ptr<VOPlayerUpgradeReward> CheckPlayerLevelRewardState(int level);

    // The level-up that waits for the menu's tips; null when none. Set by each level-up (a waiting one
    // is replaced), cleared by Init and by the menu once shown.
    std::shared_ptr<VOPlayerUpgradeTipData> VoPlayerUpgradeTipData;

    void SetAPIUserId(const std::string& apiUserId) override;
    // The user id the analytics server gave this installation; empty until registered.
    const std::string& GetAPIUserId() const override { return m_Record.APIUserId; }
    // When the player's data was first created, or registered with the analytics server.
    fw::DateTime RegisterTime() const { return m_Record.RegisterTime; }
    // Kept with the next save.
    void SetRegisterTime(fw::DateTime time) { m_Record.RegisterTime = time; }
    // Whether the player's module says the starting pack was granted.
    bool IsStartingPackGranted() const { return m_Record.StartingPackGranted; }
    // Marks the starting pack as granted and saves the module; false when the save failed.
    bool MarkStartingPackGranted() {
        m_Record.StartingPackGranted = true;
        return SaveData();
    }

    // The claim records of the player-level rewards, in order of creation.
    const DBList<DBRef<DBPlayerLevelRewardInfo>>& GetPlayerLevelRewardInfos() const {
        return m_Record.PlayerLevelRewardInfoList;
    }

private:
    PlayerManager() = default;

    void UpdatePlayerLevel(int addExp);
    // Records the claim states of a level just reached; returns its rewards that are not items.
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> CheckPlayerLevelRewardsState(int level);
    std::shared_ptr<VOPlayerUpgradeReward> RecordLevelEntry(const DRPlayerLevel& row,
                                                            const std::vector<int>& entry);
    // Grants the heroes among the rewards; their form data, null when there were none.
    static std::shared_ptr<CommonGetRewardFormData>
    GrantRoleRewards(const std::vector<std::shared_ptr<VOPlayerUpgradeReward>>& rewards);
    // Grants the level's item rewards through the one reward path.
    static std::shared_ptr<CommonGetRewardFormData> ReceiveReward(int playerLevel, const std::string& source);
    void UpdatePlayerLevelRewardState(int playerLevel);

    // The module's record as the manager keeps it (its account is never null).
    PlayerRecord m_Record;
};

} // namespace game
