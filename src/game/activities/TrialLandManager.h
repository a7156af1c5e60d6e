#pragma once
// The trial land (road of trial): a tower of layers climbed in road-of-trial battles, with a daily
// challenge allowance (that of daily mission 10005), the gold of the cleared layers paid when a
// challenge ends, and a resume snapshot that lets an interrupted battle be continued after a restart.
// Kept in the "TrialLand" module.
#include <functional>
#include <optional>
#include <string_view>

#include "framework/GameEventArgs.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/ITrialLand.h"
#include "game/database/DBTrialLandInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class DRBattleBaseRoadOfTrial;

class TrialLandManager : public SingletonBase<TrialLandManager>, public ITrialLand {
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

    bool IsReConnectBattle() const;
    int GetCurrentLayer() const override;
    // The row of the current layer, or null.
    const DRBattleBaseRoadOfTrial* GetCurrentTrialInfo() const override;
    int GetCurrentLayerId() const override;
    // Counts one more challenge below today's limit; saves when asked. At the limit nothing happens.
    void UpdateChalleng(bool isSave) override;
    bool HasChalleng() const;
    // A daily reward is unclaimed; a help reward can be bought. Both answer false until the trial land's
    // shop is built.
    bool DailyRewardRedTag() const { return false; }
    bool HelpRewardRedTag() const { return false; }
    int DailyChallengeLimit() const { return m_DailyChalleng; }
    // Stores the reconnect flag; false also drops the snapshot's heroes and talents. Saves when asked.
    void UpdateCheckReConnect(bool isCanReconnect, bool isSave) override;
    // Unless a resume is pending, back to the first layer of the current difficulty; saves when asked.
    void ReSetLayer(bool isSave);
    // Records a cleared layer: moves the current layer up by `layer` and adds the layer's gold.
    void UpdateDbData(int layer, int rewardNum, bool isSave);
    // The pending gold as an item record (gold 1008); also for no gold, with the count 0.
    VOUIItemInfo GetRewardInfoNotNull() const;
    // The pending gold, or nothing when there is none.
    std::optional<VOUIItemInfo> GetRewardInfo() const;
    // The pending gold was paid: back to 0; saves.
    void FinishReward();

    const DBRef<DBTrialLandInfo>& GetDBData() const { return m_DBData; }
    bool IsInited() const { return m_Init; }

    // Whether a road-of-trial battle is running; the daily reset waits for its end. By default the battle
    // manager is asked; a tool or a test may install its own query (an empty one restores the default).
    using BattleRunningQuery = std::function<bool()>;
    static void SetTrialBattleRunningQuery(BattleRunningQuery query);

private:
    TrialLandManager() = default;

    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    void OnVipUpgrade(void* sender, const fw::GameEventArgs& e);
    void ComputeDailyChallenge();
    static int FirstLayerOf(int difficulty);
    static BattleRunningQuery& RunningQuery();
    static bool IsTrialBattleRunning();

    DBRef<DBTrialLandInfo> m_DBData;
    bool m_Init = false;
    int m_DailyChalleng = 0;
};

} // namespace game
