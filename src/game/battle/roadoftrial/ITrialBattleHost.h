#pragma once
// What the road-of-trial battle reads and records of the trial land that hosts it: the daily-mission
// stage being played, the layer being fought, the gold of the cleared layers and the resume snapshot
// (the talents taken and the main hero's health). The trial-land manager implements it; without one the
// battle has no layer to climb. The talents themselves are the talent manager's (battle/).
#include <optional>
#include <vector>

#include "game/base/SingleImplementation.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/database/DBTrialLandInfo.h"
#include "game/database/DBTypes.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class DRBattleBaseRoadOfTrial;

class ITrialBattleHost : public SingleImplementation<ITrialBattleHost> {
public:
    virtual ~ITrialBattleHost() = default;

    // The daily-mission stage the battle plays.
    virtual VODailyMissionStageInfo TrialStage() const = 0;
    // The row of the saved current layer, or null.
    virtual const DRBattleBaseRoadOfTrial* GetCurrentTrialInfo() const = 0;
    virtual int GetCurrentLayer() const = 0;
    // Unless a resume is pending, back to the first layer of the current difficulty.
    virtual void ReSetLayer(bool isSave) = 0;
    // A cleared layer below the top: one layer up, its gold added, saved when asked.
    virtual void UpdateDbData(int layer, int rewardNum, bool isSave) = 0;
    // The top layer of the difficulty is cleared.
    virtual void SetPass() = 0;
    // The gold of the cleared layers not yet paid.
    virtual int PendingGold() const = 0;
    // The pending gold as an item cell, or nothing when there is none.
    virtual std::optional<VOUIItemInfo> GetRewardInfo() const = 0;
    // The pending gold was paid.
    virtual void FinishReward() = 0;

    // ---- The resume snapshot ----
    virtual bool IsReConnectBattle() const = 0;
    // Records the talents taken and the main hero's health; marks the battle resumable.
    virtual void UpdateTalentAndRoleInfo(bool isSave) = 0;
    // false forgets the snapshot.
    virtual void UpdateCheckReConnect(bool isCanReconnect, bool isSave) = 0;
    virtual const DBList<DBRef<DBTalentInfo>>& GetTalentInfos() const = 0;
    virtual const DBList<DBRef<DBBattleRoleInfo>>& GeBattleRoleInfos() const = 0;

protected:
    ITrialBattleHost() : SingleImplementation(this) {}
};

} // namespace game
