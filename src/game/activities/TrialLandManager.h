#pragma once
// The trial land (road of trial): a tower of layers climbed in road-of-trial battles, with a daily
// challenge allowance (that of daily mission 10005), the gold of the cleared layers paid when a
// challenge ends, and a resume snapshot that lets an interrupted battle be continued after a restart.
// Kept in the "TrialLand" module.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/GameEventArgs.h"
#include "game/activities/VOTrialLandInfo.h"
#include "game/base/SingletonBase.h"
#include "game/battle/VOTalentInfo.h"
#include "game/battle/roadoftrial/ITrialBattleHost.h"
#include "game/campaign/ITrialLand.h"
#include "game/database/DBTrialLandInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class DRBattleBaseRoadOfTrial;
class DRRoadOfTrialStrategy;
class DRRoadOfTrialTalentLib;
class DRTrialLandRewardLib;

class TrialLandManager : public SingletonBase<TrialLandManager>, public ITrialLand, public ITrialBattleHost {
    friend class SingletonBase<TrialLandManager>;

public:
    // The trial land's daily mission and the stage a resumed battle plays.
    static constexpr int TrialDailyMissionId = 10005;
    static constexpr int TrialStageId = 500001;

    // Loads the module when it exists, else builds and saves the first record; subscribes the stage
    // pass and the VIP upgrade; takes today's challenge limit; runs the daily reset once. Safe to run
    // again.
    void Init();
    // Unsubscribes the stage-pass and VIP-upgrade handlers.
    void Clear();
    // The once-a-second tick: the daily reset once its moment has passed and no road-of-trial battle is
    // running. Nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    void InitData();
    bool SaveData();
    // Today's challenge limit: daily mission 10005's daily count with the VIP raise; saves.
    void AddSweepTimes();

    bool IsReConnectBattle() const override;
    int GetCurrentLayer() const override;
    // The row of the current layer, or null.
    const DRBattleBaseRoadOfTrial* GetCurrentTrialInfo() const override;
    int GetCurrentLayerId() const override;
    // Counts one more challenge below today's limit; saves when asked. At the limit nothing happens.
    void UpdateChalleng(bool isSave) override;
    bool HasChalleng() const;
    // Challenges left today (today's limit less those used).
    int GetSweepChalleng() const;
    int CurrentLayer() const { return GetCurrentLayer(); }
    // A daily reward of the current difficulty is reached today and not yet claimed.
    bool DailyRewardRedTag() const;
    // A help reward is reached and not yet bought as often as it may be.
    bool HelpRewardRedTag() const;
    int DailyChallengeLimit() const { return m_DailyChalleng; }
    // Stores the reconnect flag; false also drops the snapshot's heroes and talents. Saves when asked.
    void UpdateCheckReConnect(bool isCanReconnect, bool isSave) override;
    // Unless a resume is pending, back to the first layer of the current difficulty; saves when asked.
    void ReSetLayer(bool isSave) override;
    // Records a cleared layer: the best layers follow it, the current layer moves up by `layer` and the
    // layer's gold is added. A negative `layer` changes nothing.
    void UpdateDbData(int layer, int rewardNum, bool isSave) override;
    // The top layer of the difficulty is cleared: the next difficulty opens at once when its chapter
    // stage is passed, else the tower holds at the top until it is. Saves.
    void SetPass() override;
    // The resume snapshot: the talents taken and the main hero's health; marks the battle resumable.
    void UpdateTalentAndRoleInfo(bool isSave) override;
    const DBList<DBRef<DBTalentInfo>>& GetTalentInfos() const override;
    const DBList<DBRef<DBBattleRoleInfo>>& GeBattleRoleInfos() const override;
    // The pending gold as an item record (gold 1008); also for no gold, with the count 0.
    VOUIItemInfo GetRewardInfoNotNull() const;
    // The pending gold, or nothing when there is none.
    std::optional<VOUIItemInfo> GetRewardInfo() const override;
    // The pending gold was paid: back to 0; saves.
    void FinishReward() override;
    int PendingGold() const override;
    // The daily-mission stage of the trial battle: the daily-mission manager's current stage.
    VODailyMissionStageInfo TrialStage() const override;

    // ---- Daily and help rewards ----
    VOTrialLandDailyRewardInfo GetTrialLandDailyRewardInfo() const;
    // Claims every claimable reward of the view at once, in one grant.
    void ReceiveDailyReward(const VOTrialLandDailyRewardInfo& vo);
    VOTrialLandHelpRewardInfo GetTrialLandHelpRewardInfo() const;
    // Buys one help reward with diamonds; too few diamonds opens the quick-buy form when purchases are
    // on. A locked or sold-out reward changes nothing.
    void BuyHelpReward(int id);

    // ---- Views ----
    VOTrialLandInfo GetVOTrialLandInfo() const;
    // One choice per monster group of the current layer, in order; each draws its enemy set anew.
    std::vector<VOTrialLandMonsterSelectInfo> GetVOTrialLandMonsterSelelctInfo() const;
    static VOTrialLandMonsterSelectInfo MonsterSelectInfo(const DRRoadOfTrialStrategy& group,
                                                          float combatPowerAdd);

    // ---- Talent draw ----
    // `number` cards of which at least min(number, rareNumber) are rare, from the current layer's talent
    // strategy; none when the layer offers no talent or the draw runs out of talents.
    std::optional<VOTalentSelectInfo> ExtractTalentInfo(int number, int rareNumber) const;
    // The talents of `ids` that may be offered: not taken in this battle, and not bound to another hero
    // than the main hero.
    std::vector<const DRRoadOfTrialTalentLib*> ExcludeTalent(const std::vector<int>& ids) const;

    const DBRef<DBTrialLandInfo>& GetDBData() const { return m_DBData; }
    bool IsInited() const { return m_Init; }

    // Whether a road-of-trial battle is running; the daily reset waits for its end. By default the battle
    // manager is asked; a tool or a test may install its own query (an empty one restores the default).
    using BattleRunningQuery = std::function<bool()>;
    static void SetTrialBattleRunningQuery(BattleRunningQuery query);
    // Whether a chapter stage is passed; by default the chapter manager is asked.
    using StagePassedQuery = std::function<bool(int stageId)>;
    static void SetStagePassedQuery(StagePassedQuery query);

    static constexpr const char* DailyRewardReason = "试炼之地每日奖励";
    static constexpr const char* HelpRewardReason = "试炼之地助力奖励";
    static constexpr const char* HelpRewardCostReason = "购买试炼之地助力奖励";
    static constexpr int DailyRewardType = 1;
    static constexpr int HelpRewardType = 2;

private:
    TrialLandManager() = default;

    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    void OnVipUpgrade(void* sender, const fw::GameEventArgs& e);
    void ComputeDailyChallenge();
    static int FirstLayerOf(int difficulty);
    static BattleRunningQuery& RunningQuery();
    static bool IsTrialBattleRunning();
    static StagePassedQuery& PassedQuery();
    static bool IsStagePassed(int stageId);
    // The layer a reward needs: that of its ClimbthetowerLayers row (a missing row throws).
    static int RewardLayer(const DRTrialLandRewardLib& reward);
    static int TopLayerOf(int difficulty);
    int TimesBought(int rewardId) const;

    DBRef<DBTrialLandInfo> m_DBData;
    bool m_Init = false;
    int m_DailyChalleng = 0;
};

} // namespace game
