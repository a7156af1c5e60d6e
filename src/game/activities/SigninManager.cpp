#include "game/activities/SigninManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <memory>

#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/SigninService.h"
#include "game/database/events/DBSigninDailyRefreshEvent.h"

namespace game {

namespace {

const std::vector<int>& FirstCycleReward(int day, int) {
    return DataTableUtility::GetDRSigninByDayIndex(day).SigninWeek();
}

// Entry k-1 of SigninFollowup after k completed cycles, the last entry for every cycle past them.
const std::vector<int>& FollowupReward(int day, int completedCycles) {
    static const std::vector<int> none;
    const auto& followup = DataTableUtility::GetDRSigninByDayIndex(day).SigninFollowup();
    if (followup.empty()) return none;
    const int index = std::min(static_cast<int>(followup.size()), completedCycles) - 1;
    return followup[static_cast<size_t>(std::max(index, 0))];
}

} // namespace

void SigninManager::Init() {
    m_IsInited = false;
    ModuleStart::LoadOrCreate<SigninService>({.load = [this](std::string_view text) { LoadData(text); },
                                              .loaded = [this] { UpdateData(); },
                                              .create = [this] { InitData(); },
                                              .save = [this] { return SaveData(); }});
    m_IsInited = true;
}

void SigninManager::Update() {
    if (!m_IsInited) return;
    if (!(GameClock::Now() > m_Record.SigninRefreshTime)) return;
    UpdateData();
    FireGameEvent(this, DBSigninDailyRefreshEvent::Create());
}

void SigninManager::LoadData(std::optional<std::string_view> sourceData) {
    SigninService& service = SigninService::Instance();
    service.LoadData(sourceData);
    m_Record = service.Record;
    std::erase(m_Record.SigninInfoList, nullptr);
}

bool SigninManager::SaveData() {
    SigninService& service = SigninService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

void SigninManager::BuildCycle(const std::vector<int>& (*reward)(int day, int cycle), int cycle) {
    m_Record.SigninInfoList.clear();
    for (int day = 1; day <= SlotCount; ++day) {
        auto info = MakeDB<DBSigninInfo>();
        info->signDayIndex = day;
        info->signState = day == 1 ? 1 : 0;
        const std::vector<int>& values = reward(day, cycle);
        // A reward cell shorter than [type, id, num] is a broken row: the slot keeps an empty reward.
        if (values.size() >= 3) info->RewardInfo = std::make_shared<DBRewardInfo>(values);
        m_Record.SigninInfoList.push_back(info);
    }
}

void SigninManager::InitData() {
    m_Record.CurrentSigninDays = 0;
    m_Record.TotalSigninDays = 0;
    m_Record.IsTodaySigned = false;
    // The refresh moment stays at its zero value, so the first tick runs the daily update.
    m_Record.SigninRefreshTime = fw::DateTime();
    BuildCycle(&FirstCycleReward, 0);
    SaveData();
}

void SigninManager::UpdateData() {
    const fw::DateTime now = GameClock::Now();
    const bool due = now > m_Record.SigninRefreshTime;
    if (due && m_Record.TotalSigninDays >= SlotCount && m_Record.TotalSigninDays % SlotCount == 0) {
        m_Record.CurrentSigninDays = 0;
        BuildCycle(&FollowupReward, m_Record.TotalSigninDays / SlotCount);
    }
    if (due) {
        m_Record.SigninRefreshTime = GameClock::NextDayRefreshTime();
        m_Record.IsTodaySigned = false;
        UpdateSigninInfoState(m_Record.CurrentSigninDays + 1, 1);
    }
    SaveData();
}

DBRef<DBSigninInfo> SigninManager::GetDBSignInfo(int dayIndex) const {
    for (const auto& info : m_Record.SigninInfoList)
        if (info->signDayIndex == dayIndex) return info;
    return nullptr;
}

void SigninManager::UpdateSigninInfoState(int dayIndex, int state) {
    if (DBRef<DBSigninInfo> info = GetDBSignInfo(dayIndex)) info->signState = state;
}

} // namespace game
