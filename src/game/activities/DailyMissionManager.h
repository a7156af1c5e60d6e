#pragma once
// Daily missions (daily dungeons): one record per dungeon of the DailyMissionBase table with the day's
// free and advertisement challenges and the stages won, kept in the "DailyMission" module. The daily
// counts reset at the daily refresh moment; the stage chosen for the next battle is remembered here.
#include <optional>
#include <string_view>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/time/DateTime.h"
#include "game/activities/IDailyMissionManager.h"
#include "game/activities/VODailyMissionInfo.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/DailyMissionType.h"
#include "game/campaign/IDailyMissionStages.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/database/DBDailyMissionInfo.h"
#include "game/database/DBTypes.h"
#include "game/database/DailyMissionService.h"
#include "game/heroes/CommonGetRewardFormData.h"

namespace game {

class DailyMissionManager : public SingletonBase<DailyMissionManager>,
                            public IDailyMissionManager,
                            public IDailyMissionStages {
    friend class SingletonBase<DailyMissionManager>;

public:
    // The daily dungeon that is the trial land: it has a form of its own and no red dot here.
    static constexpr int TrialLandMissionId = 10005;

    // Loads the module when it exists, else builds one record per dungeon and refreshes the counts;
    // saves; subscribes the VIP upgrade and the battles' stage pass. Safe to run again.
    void Init() override;
    // Unsubscribes the VIP upgrade and the stage pass.
    void Clear();
    // The once-a-second tick: the daily reset of the challenge counts. Nothing before Init.
    void Update();
    void UpdateData() { RefreshTimes(); }

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    // Daily reset when its moment has passed, then the VIP maximum applied to every record.
    void RefreshTimes() override;
    // Today's free maximum of every record raised by the VIP count privilege its dungeon takes; the
    // challenges used today stay used.
    void AddSweepTimes();

    std::vector<VODailyMissionInfo> GetDailyMissionInfoList() const override;
    // Throws std::runtime_error "{id}在日常本表中不存在！" when the dungeon has no record.
    VODailyMissionInfo GetDailyMissionInfo(int id) const override;
    // The record of a dungeon; a miss is logged and gives null.
    DBRef<DBDailyMissionInfo> GetDBDailyMissionInfo(int id) const;
    // Logs the battle entry and remembers the stage of that id within the dungeon; an id the dungeon
    // does not have keeps the stage remembered before.
    void EnterDailyMissionBattle(int missionId, int stageId) override;
    bool IsStagePass(int dailyMissionId, int stageId) const;
    // A won battle of the stage: the first win records the stage and costs nothing; a later win takes
    // a challenge (free first, then advertisement) while one is left. Throws std::runtime_error
    // "日常本{id}不存在，通关关卡数据异常！" for a dungeon without a record.
    void StagePass(int dailyMissionId, int stageId) override;
    // Takes one challenge for a replay of a stage already won while one is left, and saves; changes
    // nothing otherwise.
    void DailyMissionChallengeTimes(int stageId);
    // Takes one challenge from the dungeon's record, free before advertisement; does not save. Throws
    // std::logic_error "逻辑错误，无扫荡次数，却尝试减少扫荡次数！" when none is left (callers check
    // first).
    void UpdateDailyMissionChallengeTimes(int id);
    // Sweeps a won stage for its reward, taking a challenge; fires DBDailyMissionSwipeEvent either way.
    // Answers whether it swept (a stage not won, or no challenge left, is refused).
    bool SwipeDailyMissionStage(int stageId) override;
    // Grants the stage's rewards with the reward bonus the dungeon type takes from VIP, one entry per
    // item.
    std::shared_ptr<CommonGetRewardFormData> ReceiveReward(int stageId, const std::string& method,
                                                           int battleModeEnum);
    // The daily-dungeon red dot: an open dungeon (not the trial land) with a free challenge left, or
    // with a stage open at the player's level and not yet won.
    bool CheckDailyMissionRedTag() const;

    // The row's free and advertisement counts and prices, as the row gives them.
    int GetMaxChallengeTimes(int id) const;
    static int GetMaxChallengeTimes(const DRDailyMissionBase& row) { return row.DailyChallengeTimes(); }
    int GetMaxBuyTimes(int id) const;
    // The price of buyTime purchases starting at entry index of the row's BuyPriceList. Throws
    // std::out_of_range when the list is shorter.
    int GetBuyPrice(int id, int index, int buyTime) const;
    // A fresh record of the dungeon at the row's counts, with no stage won.
    static DBRef<DBDailyMissionInfo> NewDBDailyMissionInfo(int dailyMissionId);

    const VODailyMissionStageInfo& CurDailyMissionStageInfo() const { return m_CurDailyMissionStageInfo; }
    const VODailyMissionStageInfo& CurrentDailyMissionStage() const override {
        return m_CurDailyMissionStageInfo;
    }
    // A daily-mission battle's end (stage type 2): a win records the pass of its stage (StagePass).
    void OnStagePass(void* sender, const fw::GameEventArgs& e);
    const std::vector<DBRef<DBDailyMissionInfo>>& DailyMissionInfoList() const {
        return m_Record.DailyMissionInfoList;
    }
    fw::DateTime RefreshDateTime() const { return m_Record.RefreshDateTime; }
    int CurSelect() const { return m_Record.CurSelect; }
    // Sets the dungeon last selected and saves.
    void SetCurSelect(int value);
    bool IsInited() const { return m_IsInited; }

    // The stage chosen for the current or last daily-mission battle (not saved).
    VODailyMissionStageInfo m_CurDailyMissionStageInfo;

private:
    DailyMissionManager() = default;

    void InitData();
    // The record of a dungeon, or null (not logged).
    DBRef<DBDailyMissionInfo> FindRecord(int id) const;
    void OnVipUpgrade(void* sender, const fw::GameEventArgs& e);

    // Today's free challenges of a dungeon row with the VIP raise.
    static int VipRaisedCount(int dailyChallengeTimes, int type);

    // The module's record as the manager keeps it (its list holds no empty entry).
    DailyMissionRecord m_Record;
    bool m_IsInited = false;
};

} // namespace game
