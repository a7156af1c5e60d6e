/*
 * Runs the daily dungeons: it counts challenges, remembers won stages, pays sweep rewards and
 * builds the view data from records and table rows. Init loads or creates the record; after that
 * Update drives RefreshTimes, which resets the counts when the refresh moment has passed and
 * reapplies the VIP raise. Won battles arrive by event and end in StagePass, sweeps come in
 * through SwipeDailyMissionStage, and both spend challenges through
 * UpdateDailyMissionChallengeTimes. m_Record is the working copy, and SaveData hands it back to
 * the service to be stored.
 */
#include "game/activities/DailyMissionManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/DailyMissionService.h"
#include "game/database/events/DBDailyMissionRefreshEvent.h"
#include "game/database/events/DBDailyMissionSwipeEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/VipManager.h"

namespace game {

void DailyMissionManager::Init() {
    // Lowered first, so an Update that comes before the end of this method, or after an Init that
    // threw, does nothing.
    m_IsInited = false;
    // The load callback only reads the stored record; an overdue daily reset is left to
    // RefreshTimes. The create callback builds the records first, because RefreshTimes walks them.
    ModuleStart::LoadOrCreate<DailyMissionService>({.load = [this](std::string_view text) { LoadData(text); },
                                                    .create =
                                                        [this] {
                                                            InitData();
                                                            RefreshTimes();
                                                        },
                                                    .save = [this] { return SaveData(); }});
    const fw::EventHandler handler = fw::EventHandler::Of(this, &DailyMissionManager::OnVipUpgrade);
    // Removing the handler before adding it keeps it subscribed once when Init runs again; twice
    // would make one VIP upgrade or one win count double.
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(), handler);
    SubscribeGameEvent(DBVipUpgradeEvent::EventId(), handler);
    const fw::EventHandler stagePass = fw::EventHandler::Of(this, &DailyMissionManager::OnStagePass);
    UnsubscribeGameEvent(StagePassEvent::EventId(), stagePass);
    SubscribeGameEvent(StagePassEvent::EventId(), stagePass);
    m_IsInited = true;
}

void DailyMissionManager::Clear() {
    // The handlers are built again from the same object and method instead of being stored, so
    // these pairs must match the ones in Init.
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                         fw::EventHandler::Of(this, &DailyMissionManager::OnVipUpgrade));
    UnsubscribeGameEvent(StagePassEvent::EventId(),
                         fw::EventHandler::Of(this, &DailyMissionManager::OnStagePass));
}

void DailyMissionManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    // The cast relies on Init subscribing this method to StagePassEvent's id alone.
    const auto& pass = static_cast<const StagePassEvent&>(e);
    if (pass.StageType != StagePassEvent::DailyMissionStage ||
        pass.ResultEnum != BattleFinishResultEnum::MISSION_SUCESS)
        return;
    // A win of a dungeon or stage the tables or the record do not know is logged; the battle's end goes on.
    try {
        StagePass(pass.ChapterId, pass.StageId);
    } catch (const std::exception& ex) {
        fw::Log::Error(ex.what());
    }
}

void DailyMissionManager::Update() {
    if (!m_IsInited) return;
    RefreshTimes();
}

void DailyMissionManager::LoadData(std::optional<std::string_view> sourceData) {
    DailyMissionService& service = DailyMissionService::Instance();
    service.LoadData(sourceData);
    // Works on a copy of the service's record, so fields such as CurSelect and the list itself
    // change here without touching the service until SaveData.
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
    // Set to the coming refresh moment, so the RefreshTimes that follows creation finds no reset
    // due and only applies the VIP raise.
    m_Record.RefreshDateTime = GameClock::NextDayRefreshTime();
    m_Record.DailyMissionInfoList.clear();
    const auto rows = DataTableUtility::GetDRDailyMissionBaseAll();
    for (const DRDailyMissionBase* row : rows) {
        auto info = MakeDB<DBDailyMissionInfo>();
        info->id = row->Id();
        info->sweepTimes = row->DailyChallengeTimes();
        // The maximum starts at the row's plain count. AddSweepTimes later adds just the
        // difference to the VIP count, so both fields must start from the same number.
        info->maxSweepTimes = row->DailyChallengeTimes();
        info->adsSweepTimes = row->AdsDailyChallengeTimes();
        m_Record.DailyMissionInfoList.push_back(info);
    }
    // The first dungeon of the table is preselected; 0 stands for no dungeon when the table is
    // empty.
    m_Record.CurSelect = rows.empty() ? 0 : rows.front()->Id();
    SaveData();
    AddSweepTimes();
}

void DailyMissionManager::RefreshTimes() {
    // The comparison is strict: at the refresh moment itself nothing is reset yet. However many
    // days have passed, there is one reset, since the next moment is taken from the clock and not
    // by adding a day to the old one.
    if (GameClock::Now() > m_Record.RefreshDateTime) {
        m_Record.RefreshDateTime = GameClock::NextDayRefreshTime();
        for (const auto& info : m_Record.DailyMissionInfoList) {
            const DRDailyMissionBase& row = DataTableUtility::GetDRDailyMissionBase(info->id);
            info->sweepTimes = row.DailyChallengeTimes();
            // The maximum goes back to the plain row count together with the remaining count. Were
            // the old raised maximum kept, AddSweepTimes would see no difference and the new day
            // would lack the VIP challenges. The won stages are not reset.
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
    // Runs on each tick without a reset too, so a changed VIP count is picked up here; it is not
    // saved on this path.
    AddSweepTimes();
}

int DailyMissionManager::VipRaisedCount(int dailyChallengeTimes, int type) {
    return VipManager::Instance().VipBonus_Count(dailyChallengeTimes, static_cast<DailyMissionType>(type));
}

void DailyMissionManager::AddSweepTimes() {
    for (const auto& info : m_Record.DailyMissionInfoList) {
        const DRDailyMissionBase& row = DataTableUtility::GetDRDailyMissionBase(info->id);
        const int count = VipRaisedCount(row.DailyChallengeTimes(), row.Type_());
        // Shifts the remaining count by the change of the maximum. With 1 of 2 left and a VIP
        // count of 3, it becomes 1 + (3 - 2) = 2 of 3, and the one used stays used. A second call
        // adds 3 - 3 = 0, which is why this may run every tick. The remaining count must be
        // changed before the maximum is overwritten.
        info->sweepTimes += count - info->maxSweepTimes;
        info->maxSweepTimes = count;
    }
}

void DailyMissionManager::OnVipUpgrade(void*, const fw::GameEventArgs&) {
    AddSweepTimes();
    SaveData();
}

DBRef<DBDailyMissionInfo> DailyMissionManager::FindRecord(int id) const {
    for (const auto& info : m_Record.DailyMissionInfoList)
        if (info->id == id) return info;
    return nullptr;
}

DBRef<DBDailyMissionInfo> DailyMissionManager::GetDBDailyMissionInfo(int id) const {
    DBRef<DBDailyMissionInfo> info = FindRecord(id);
    if (!info) fw::Log::Error("日常本{0}不存在!", id);
    return info;
}

namespace {

// Without a localization component the key itself is returned, so callers still get a text to
// show.
std::string Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key) : key;
}

// A reward column as item cells, in its order.
std::vector<VOUIItemInfo> RewardCells(const std::vector<std::vector<int>>& entries) {
    std::vector<VORewardInfo> rewards;
    // Entries that could not be parsed come back as empty optionals and are left out, so there can
    // be fewer cells than entries.
    for (std::optional<VORewardInfo>& reward : RewardUtility::ParseRewardInfo(entries))
        if (reward) rewards.push_back(std::move(*reward));
    return RewardUtility::VORewardInfoListToVOUIItemInfoList(rewards);
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Copies the row's columns and takes state and mode from the caller, since the state depends on
// the player's level and record, and the mode belongs to the dungeon's row.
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
    vo.StageRewards = RewardCells(row.StageRewards());
    vo.RecommendRole = row.RecommendRole();
    vo.EndAdSwitch = row.EndAdSwitch();
    vo.RecommendBattle = row.RecommendBattle();
    return vo;
}

VODailyMissionInfo MakeInfo(const DBDailyMissionInfo& info, const DRDailyMissionBase& row, int playerLevel) {
    VODailyMissionInfo vo;
    vo.ID = row.Id();
    vo.Type = row.Type_();
    vo.Name = Localized("text_dailymission_title_" + std::to_string(row.Id()));
    vo.ItemIcon = "ui://Ui_DailyMission/dailym_bg_ditu" + std::to_string(row.Id());
    vo.ZhibiaoIcon = "ui://Ui_DailyMission/dailym_bg_zhibiao" + std::to_string(row.Id());
    // State 2 marks a dungeon with a negative unlock level, which no player level opens. It is
    // tested first, because any level of 0 or more would pass the comparison below. Otherwise 1 is
    // open and 0 is locked: with unlock level 8, level 10 gives 1 and level 7 gives 0.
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
    vo.RewardList = RewardCells(row.Reward());
    const auto mode = static_cast<DailyMissionType>(row.Type_());
    for (const DRDailyMissionStage* stage : DataTableUtility::GetDRDailyMissionStagesByID(row.Id())) {
        // Stage states differ from the dungeon's: 0 is locked, 1 open but not won, 2 won. At level
        // 10 a stage that unlocks at 8 gives 1, or 2 once it is in stageList. A won stage whose
        // unlock level is above the player's shows 0, and so do all stages of ROADOFTRIAL.
        int state = 0;
        if (mode != DailyMissionType::ROADOFTRIAL && playerLevel >= stage->UnlockPlayerLevel()) {
            state = Contains(info.stageList, stage->Id()) ? 2 : 1;
        }
        vo.DailyMissionStageInfoList.push_back(MakeStageInfo(*stage, mode, state));
    }
    return vo;
}

} // namespace

std::vector<VODailyMissionInfo> DailyMissionManager::GetDailyMissionInfoList() const {
    std::vector<VODailyMissionInfo> list;
    const int level = PlayerManager::Instance().GetPlayerLevel();
    // The outer loop runs over the table, so the list comes in table order whatever the order of
    // the records. A row without a record is left out, and so is a record without a row.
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
        // Keeps a copy, so the remembered stage holds its state as of the battle's entry and does
        // not change when the stage is won.
        m_CurDailyMissionStageInfo = stage;
        return;
    }
}

bool DailyMissionManager::IsStagePass(int dailyMissionId, int stageId) const {
    DBRef<DBDailyMissionInfo> info = GetDBDailyMissionInfo(dailyMissionId);
    return info && Contains(info->stageList, stageId);
}

void DailyMissionManager::StagePass(int dailyMissionId, int stageId) {
    // FindRecord is used because it does not log: a miss is thrown here, and OnStagePass logs what
    // it catches, so it is reported once.
    DBRef<DBDailyMissionInfo> info = FindRecord(dailyMissionId);
    if (!info)
        throw std::runtime_error(fw::Text::Format("日常本{0}不存在，通关关卡数据异常！", dailyMissionId));
    // Must run before the stage is added below. It charges only for stages already in stageList,
    // so a first win finds none and is free; added first, that win would cost a challenge.
    DailyMissionChallengeTimes(stageId);
    if (Contains(info->stageList, stageId)) {
        fw::Log::Warning("不需要重复通关日常本关卡：{0}", stageId);
        return;
    }
    info->stageList.push_back(stageId);
    SaveData();
}

void DailyMissionManager::DailyMissionChallengeTimes(int stageId) {
    const DRDailyMissionStage& stage = DataTableUtility::GetDRDailyMissionStage(stageId);
    static_cast<void>(DataTableUtility::GetDRDailyMissionBase(stage.DailyMissionId()));
    DBRef<DBDailyMissionInfo> info = GetDBDailyMissionInfo(stage.DailyMissionId());
    // A stage not won yet, or a dungeon with no challenge left, returns here. The second check
    // also keeps UpdateDailyMissionChallengeTimes from throwing.
    if (!info || !Contains(info->stageList, stageId)) return;
    if (info->sweepTimes <= 0 && info->adsSweepTimes <= 0) return;
    UpdateDailyMissionChallengeTimes(info->id);
    SaveData();
}

void DailyMissionManager::UpdateDailyMissionChallengeTimes(int id) {
    DBRef<DBDailyMissionInfo> info = GetDBDailyMissionInfo(id);
    if (!info) return;
    // With 1 free and 2 advertisement challenges left, three calls leave 0 and 2, then 0 and 1,
    // then 0 and 0; a fourth throws.
    if (info->sweepTimes > 0)
        --info->sweepTimes;
    else if (info->adsSweepTimes >= 1)
        --info->adsSweepTimes;
    else
        throw std::logic_error("逻辑错误，无扫荡次数，却尝试减少扫荡次数！");
}

bool DailyMissionManager::SwipeDailyMissionStage(int stageId) {
    const DRDailyMissionStage& stage = DataTableUtility::GetDRDailyMissionStage(stageId);
    const int missionId = stage.DailyMissionId();
    const DRDailyMissionBase& row = DataTableUtility::GetDRDailyMissionBase(missionId);
    // Each refusal fires the event with a null reward and a failure result, so listeners get an
    // answer for refused sweeps too.
    auto fail = [&](const char* message) {
        FireGameEvent(this, DBDailyMissionSwipeEvent::Create(missionId, stageId, nullptr,
                                                             DBResponseResultEnum::FAILURE, message));
        return false;
    };
    DBRef<DBDailyMissionInfo> info = GetDBDailyMissionInfo(missionId);
    if (!info || !Contains(info->stageList, stageId)) return fail("关卡未通关，不可扫荡！");
    if (info->sweepTimes <= 0 && info->adsSweepTimes <= 0) return fail("挑战次数不足！");
    // The challenge is taken and saved before the reward is granted. The result of that save
    // travels in the event, while the return value stays true.
    UpdateDailyMissionChallengeTimes(missionId);
    const bool saved = SaveData();
    const std::string method = fw::Text::Format("日常本{0}扫荡", stageId);
    std::shared_ptr<CommonGetRewardFormData> reward = ReceiveReward(stageId, method, row.Type_());
    // The reward can be null, and the event is then fired with it as it is.
    if (reward) {
        reward->PanelStatu = 0;
        reward->RewardSource = method + "奖励双倍";
    }
    FireGameEvent(this,
                  DBDailyMissionSwipeEvent::Create(missionId, stageId, reward, SaveResult(saved),
                                                   DBResponseEvent::MessageAfterSave(saved, "扫荡成功！")));
    return true;
}

namespace {

// The reward entries with the items of one id made one entry of their summed count, placed where the
// item first appears; heroes and other entries stay as they are.
RewardUtility::Entries MergeItems(const RewardUtility::Entries& entries) {
    RewardUtility::Entries merged;
    std::vector<std::pair<int, size_t>> itemAt;
    for (const std::vector<int>& entry : entries) {
        std::optional<std::pair<int, int>> item;
        // A pair is an item id and count; a triple counts as an item only when it starts with
        // ItemKind. Anything else is copied through unmerged.
        if (entry.size() == 2) item = std::pair{entry[0], entry[1]};
        if (entry.size() == 3 && entry[0] == RewardUtility::ItemKind) item = std::pair{entry[1], entry[2]};
        if (!item) {
            merged.push_back(entry);
            continue;
        }
        const auto at = std::find_if(itemAt.begin(), itemAt.end(),
                                     [&](const auto& seen) { return seen.first == item->first; });
        if (at != itemAt.end()) {
            // Items are stored in merged as triples, even those that came as pairs, so index 2 is
            // the count. The pairs 5,10 and 7,1 and then 5,4 become the triples ItemKind,5,14 and
            // ItemKind,7,1.
            merged[at->second][2] += item->second;
            continue;
        }
        // Remembers the position in merged, not in entries, and takes it before the push so that
        // it points at the new entry. Merged only grows at its end, so positions stay valid.
        itemAt.emplace_back(item->first, merged.size());
        merged.push_back({RewardUtility::ItemKind, item->first, item->second});
    }
    return merged;
}

} // namespace

std::shared_ptr<CommonGetRewardFormData>
DailyMissionManager::ReceiveReward(int stageId, const std::string& method, int battleModeEnum) {
    const DRDailyMissionStage& stage = DataTableUtility::GetDRDailyMissionStage(stageId);
    // Not every dungeon type has a reward privilege; for one without, 0 is passed on.
    const std::optional<VipPrevilegeEnum> privilege =
        VipManager::DailyDungeonPrivilege(static_cast<DailyMissionType>(battleModeEnum), false);
    return RewardUtility::ReceiveReward(MergeItems(stage.StageRewards()), method, false,
                                        privilege ? static_cast<int>(*privilege) : 0);
}

bool DailyMissionManager::CheckDailyMissionRedTag() const {
    const int level = PlayerManager::Instance().GetPlayerLevel();
    for (const auto& info : m_Record.DailyMissionInfoList) {
        if (info->id == TrialLandMissionId) continue;
        // The lenient lookup gives null for a record whose dungeon has no row, so such a record is
        // skipped.
        const DRDailyMissionBase* row = DataTableUtility::LenientRow<DRDailyMissionBase>(info->id);
        // An unlock level below 1 is skipped as well, so dungeons with a negative level, shown
        // with state 2, light no dot.
        if (row == nullptr || row->UnlockPlayerLevel() > level || row->UnlockPlayerLevel() < 1) continue;
        // Only free challenges count here; advertisement ones left over do not light the dot.
        if (info->sweepTimes >= 1 && info->maxSweepTimes != 0) return true;
        for (const DRDailyMissionStage* stage : DataTableUtility::GetDRDailyMissionStagesByID(info->id))
            if (!Contains(info->stageList, stage->Id()) && level >= stage->UnlockPlayerLevel()) return true;
    }
    return false;
}

int DailyMissionManager::GetMaxChallengeTimes(int id) const {
    return GetMaxChallengeTimes(DataTableUtility::GetDRDailyMissionBase(id));
}

int DailyMissionManager::GetMaxBuyTimes(int id) const {
    return DataTableUtility::GetDRDailyMissionBase(id).BuyTimesLimit();
}

// The sum covers entries index to index + buyTime - 1. With prices 10, 20, 30, index 1 and buyTime
// 2 give 20 + 30 = 50, while buyTime 3 reaches entry 3 and throws. With buyTime 0 or less no entry
// is read and the price is 0.
int DailyMissionManager::GetBuyPrice(int id, int index, int buyTime) const {
    const std::vector<int>& prices = DataTableUtility::GetDRDailyMissionBase(id).BuyPriceList();
    int sum = 0;
    for (int i = index; i < index + buyTime; ++i) {
        if (i < 0 || i >= static_cast<int>(prices.size()))
            throw std::out_of_range(
                fw::Text::Format("日常本{0}的BuyPriceList没有第{1}项（共{2}项）", id, i, prices.size()));
        sum += prices[static_cast<size_t>(i)];
    }
    return sum;
}

DBRef<DBDailyMissionInfo> DailyMissionManager::NewDBDailyMissionInfo(int dailyMissionId) {
    const DRDailyMissionBase& row = DataTableUtility::GetDRDailyMissionBase(dailyMissionId);
    auto info = MakeDB<DBDailyMissionInfo>();
    info->id = dailyMissionId;
    info->sweepTimes = row.DailyChallengeTimes();
    info->adsSweepTimes = row.AdsDailyChallengeTimes();
    return info;
}

void DailyMissionManager::SetCurSelect(int value) {
    m_Record.CurSelect = value;
    SaveData();
}

} // namespace game
