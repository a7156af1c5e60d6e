#pragma once
// Daily missions (daily dungeons): one record per dungeon of the DailyMissionBase table with the day's
// free and advertisement challenges and the stages won, kept in the "DailyMission" module. The daily
// counts reset at the daily refresh moment; the stage chosen for the next battle is remembered here.
#include <optional>
#include <string_view>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/time/DateTime.h"
#include "game/activities/VODailyMissionInfo.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/DailyMissionType.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/database/DBDailyMissionInfo.h"
#include "game/database/DBTypes.h"
#include "game/database/DailyMissionService.h"

namespace game {

class DailyMissionManager : public SingletonBase<DailyMissionManager> {
    friend class SingletonBase<DailyMissionManager>;

public:
    // Loads the module when it exists, else builds one record per dungeon and refreshes the counts;
    // saves; subscribes the VIP upgrade. Safe to run again.
    void Init();
    // Unsubscribes the VIP upgrade.
    void Clear();
    // The once-a-second tick: the daily reset of the challenge counts. Nothing before Init.
    void Update();

    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    bool SaveData();
    // Daily reset when its moment has passed, then the VIP maximum applied to every record.
    void RefreshTimes();
    void AddSweepTimes();

    std::vector<VODailyMissionInfo> GetDailyMissionInfoList() const;
    // Throws std::runtime_error "{id}在日常本表中不存在！" when the dungeon has no record.
    VODailyMissionInfo GetDailyMissionInfo(int id) const;
    // The record of a dungeon; a miss is logged and gives null.
    DBRef<DBDailyMissionInfo> GetDBDailyMissionInfo(int id) const;
    // Logs the battle entry and remembers the stage of that id within the dungeon; an id the dungeon
    // does not have keeps the stage remembered before.
    void EnterDailyMissionBattle(int missionId, int stageId);
    bool IsStagePass(int dailyMissionId, int stageId) const;

    const VODailyMissionStageInfo& CurDailyMissionStageInfo() const { return m_CurDailyMissionStageInfo; }
    const std::vector<DBRef<DBDailyMissionInfo>>& DailyMissionInfoList() const {
        return m_Record.DailyMissionInfoList;
    }
    // The daily-dungeon red dot: a dungeon has challenges or an unpassed stage open. Answers false until
    // the daily-dungeon page is built.
    bool CheckDailyMissionRedTag() const { return false; }
    fw::DateTime RefreshDateTime() const { return m_Record.RefreshDateTime; }
    bool IsInited() const { return m_IsInited; }

    // The stage chosen for the current or last daily-mission battle (not saved).
    VODailyMissionStageInfo m_CurDailyMissionStageInfo;

private:
    DailyMissionManager() = default;

    void InitData();
    void OnVipUpgrade(void* sender, const fw::GameEventArgs& e);
    // Today's free challenges of a dungeon row with the VIP raise.
    static int VipRaisedCount(int dailyChallengeTimes, int type);

    // The module's record as the manager keeps it (its list holds no empty entry).
    DailyMissionRecord m_Record;
    bool m_IsInited = false;
};

} // namespace game
