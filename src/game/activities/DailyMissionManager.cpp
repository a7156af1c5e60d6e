#include "game/activities/DailyMissionManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/DailyMissionService.h"
#include "game/database/events/DBDailyMissionRefreshEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/PlayerManager.h"

namespace game {

void DailyMissionManager::Init() {
    m_IsInited = false;
    ModuleStart::LoadOrCreate<DailyMissionService>({.load = [this](std::string_view text) { LoadData(text); },
                                                    .create =
                                                        [this] {
                                                            InitData();
                                                            RefreshTimes();
                                                        },
                                                    .save = [this] { return SaveData(); }});
    const fw::EventHandler handler = fw::EventHandler::Of(this, &DailyMissionManager::OnVipUpgrade);
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(), handler);
    SubscribeGameEvent(DBVipUpgradeEvent::EventId(), handler);
    m_IsInited = true;
}

void DailyMissionManager::Clear() {
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                         fw::EventHandler::Of(this, &DailyMissionManager::OnVipUpgrade));
}

void DailyMissionManager::Update() {
    if (!m_IsInited) return;
    RefreshTimes();
}

void DailyMissionManager::LoadData(std::optional<std::string_view> sourceData) {
    DailyMissionService& service = DailyMissionService::Instance();
    service.LoadData(sourceData);
    m_Record = service.Record;
    // A null entry in a stored list is damaged data: it is dropped rather than crash the lookups.
    std::erase(m_Record.DailyMissionInfoList, nullptr);
}

bool DailyMissionManager::SaveData() {
    DailyMissionService& service = DailyMissionService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

void DailyMissionManager::InitData() {
    m_Record.RefreshDateTime = GameClock::NextDayRefreshTime();
    m_Record.DailyMissionInfoList.clear();
    const auto rows = DataTableUtility::GetDRDailyMissionBaseAll();
    for (const DRDailyMissionBase* row : rows) {
        auto info = MakeDB<DBDailyMissionInfo>();
        info->id = row->Id();
        info->sweepTimes = row->DailyChallengeTimes();
        info->maxSweepTimes = row->DailyChallengeTimes();
        info->adsSweepTimes = row->AdsDailyChallengeTimes();
        m_Record.DailyMissionInfoList.push_back(info);
    }
    m_Record.CurSelect = rows.empty() ? 0 : rows.front()->Id();
    SaveData();
    AddSweepTimes();
}

void DailyMissionManager::RefreshTimes() {
    if (GameClock::Now() > m_Record.RefreshDateTime) {
        m_Record.RefreshDateTime = GameClock::NextDayRefreshTime();
        for (const auto& info : m_Record.DailyMissionInfoList) {
            const DRDailyMissionBase& row = DataTableUtility::GetDRDailyMissionBase(info->id);
            info->sweepTimes = row.DailyChallengeTimes();
            info->maxSweepTimes = row.DailyChallengeTimes();
            info->adsSweepTimes = row.AdsDailyChallengeTimes();
        }
        AddSweepTimes();
        // The new day's counts are written before the refresh is announced.
        const bool saved = SaveData();
        FireGameEvent(this,
                      DBDailyMissionRefreshEvent::Create(
                          SaveResult(saved), DBResponseEvent::MessageAfterSave(saved, "日常本刷新成功！")));
        return;
    }
    AddSweepTimes();
}

int DailyMissionManager::VipRaisedCount(int dailyChallengeTimes, int /*type*/) {
    // The VIP count privileges are not offered by the VIP feature yet; the base count stands.
    return dailyChallengeTimes;
}

void DailyMissionManager::AddSweepTimes() {
    for (const auto& info : m_Record.DailyMissionInfoList) {
        const DRDailyMissionBase& row = DataTableUtility::GetDRDailyMissionBase(info->id);
        const int count = VipRaisedCount(row.DailyChallengeTimes(), row.Type_());
        info->sweepTimes += count - info->maxSweepTimes;
        info->maxSweepTimes = count;
    }
}

void DailyMissionManager::OnVipUpgrade(void*, const fw::GameEventArgs&) {
    AddSweepTimes();
    SaveData();
}

DBRef<DBDailyMissionInfo> DailyMissionManager::GetDBDailyMissionInfo(int id) const {
    for (const auto& info : m_Record.DailyMissionInfoList)
        if (info->id == id) return info;
    fw::Log::Error("日常本{0}不存在!", id);
    return nullptr;
}

namespace {

VODailyMissionStageInfo MakeStageInfo(const DRDailyMissionStage& row, DailyMissionType mode, int state) {
    VODailyMissionStageInfo vo;
    vo.StageId = row.Id();
    vo.State = state;
    vo.StageMode = mode;
    vo.DailyMissionId = row.DailyMissionId();
    vo.Order = row.Order();
    vo.UnlockPlayerLevel = row.UnlockPlayerLevel();
    vo.UnlockStageStr = row.UnlockStageStr();
    vo.BattleIdList = row.BattleId();
    vo.SceneConfigIdList = row.SceneConfigId();
    vo.MonsterInfo = row.MonsterInfo();
    vo.VIPRewards = row.VIPRewards();
    vo.StageRewards = row.StageRewards();
    vo.RecommendRole = row.RecommendRole();
    vo.EndAdSwitch = row.EndAdSwitch();
    vo.RecommendBattle = row.RecommendBattle();
    return vo;
}

VODailyMissionInfo MakeInfo(const DBDailyMissionInfo& info, const DRDailyMissionBase& row, int playerLevel) {
    VODailyMissionInfo vo;
    vo.ID = row.Id();
    vo.Type = row.Type_();
    vo.Name = "text_dailymission_title_" + std::to_string(row.Id());
    vo.ItemIcon = "ui://Ui_DailyMission/dailym_bg_ditu" + std::to_string(row.Id());
    vo.ZhibiaoIcon = "ui://Ui_DailyMission/dailym_bg_zhibiao" + std::to_string(row.Id());
    if (row.UnlockPlayerLevel() < 0)
        vo.State = 2;
    else
        vo.State = playerLevel >= row.UnlockPlayerLevel() ? 1 : 0;
    vo.StageList = info.stageList;
    vo.SweepTimes = info.sweepTimes;
    vo.MaxSweepTimes = info.maxSweepTimes;
    vo.AdsSweepTimes = info.adsSweepTimes;
    vo.UnlockPlayerLevel = row.UnlockPlayerLevel();
    vo.UnlockStageStr = row.UnlockStageStr();
    vo.BuyPriceList = row.BuyPriceList();
    vo.RewardList = row.Reward();
    const auto mode = static_cast<DailyMissionType>(row.Type_());
    for (const DRDailyMissionStage* stage : DataTableUtility::GetDRDailyMissionStagesByID(row.Id())) {
        int state = 0;
        if (mode != DailyMissionType::ROADOFTRIAL && playerLevel >= stage->UnlockPlayerLevel()) {
            const bool won =
                std::find(info.stageList.begin(), info.stageList.end(), stage->Id()) != info.stageList.end();
            state = won ? 2 : 1;
        }
        vo.DailyMissionStageInfoList.push_back(MakeStageInfo(*stage, mode, state));
    }
    return vo;
}

} // namespace

std::vector<VODailyMissionInfo> DailyMissionManager::GetDailyMissionInfoList() const {
    std::vector<VODailyMissionInfo> list;
    const int level = PlayerManager::Instance().GetPlayerLevel();
    for (const DRDailyMissionBase* row : DataTableUtility::GetDRDailyMissionBaseAll()) {
        for (const auto& info : m_Record.DailyMissionInfoList) {
            if (info->id != row->Id()) continue;
            list.push_back(MakeInfo(*info, *row, level));
            break;
        }
    }
    return list;
}

VODailyMissionInfo DailyMissionManager::GetDailyMissionInfo(int id) const {
    for (const auto& info : m_Record.DailyMissionInfoList) {
        if (info->id != id) continue;
        return MakeInfo(*info, DataTableUtility::GetDRDailyMissionBase(id),
                        PlayerManager::Instance().GetPlayerLevel());
    }
    throw std::runtime_error(fw::Text::Format("{0}在日常本表中不存在！", id));
}

void DailyMissionManager::EnterDailyMissionBattle(int missionId, int stageId) {
    fw::Log::Warning("进入日常本关卡{0}", stageId);
    const VODailyMissionInfo info = GetDailyMissionInfo(missionId);
    for (const VODailyMissionStageInfo& stage : info.DailyMissionStageInfoList) {
        if (stage.StageId != stageId) continue;
        m_CurDailyMissionStageInfo = stage;
        return;
    }
}

bool DailyMissionManager::IsStagePass(int dailyMissionId, int stageId) const {
    DBRef<DBDailyMissionInfo> info = GetDBDailyMissionInfo(dailyMissionId);
    return info &&
           std::find(info->stageList.begin(), info->stageList.end(), stageId) != info->stageList.end();
}

} // namespace game
