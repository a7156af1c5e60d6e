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
    if (!(GameClock::Now() > m_SigninRefreshTime)) return;
    UpdateData();
    FireGameEvent(this, DBSigninDailyRefreshEvent::Create());
}

void SigninManager::LoadData(std::optional<std::string_view> sourceData) {
    SigninService& service = SigninService::Instance();
    service.LoadData(sourceData);
    m_SigninRefreshTime = service.SigninRefreshTime;
    m_CurrentSigninDays = service.CurrentSigninDays;
    m_TotalSigninDays = service.TotalSigninDays;
    m_SigninInfoList.clear();
    for (const auto& info : service.SigninInfoList)
        if (info) m_SigninInfoList.push_back(info);
    m_IsTodaySigned = service.IsTodaySigned;
}

bool SigninManager::SaveData() {
    SigninService& service = SigninService::Instance();
    service.SigninRefreshTime = m_SigninRefreshTime;
    service.CurrentSigninDays = m_CurrentSigninDays;
    service.TotalSigninDays = m_TotalSigninDays;
    service.SigninInfoList = m_SigninInfoList;
    service.IsTodaySigned = m_IsTodaySigned;
    return service.SaveData();
}

void SigninManager::BuildCycle(const std::vector<int>& (*reward)(int day, int cycle), int cycle) {
    m_SigninInfoList.clear();
    for (int day = 1; day <= SlotCount; ++day) {
        auto info = MakeDB<DBSigninInfo>();
        info->signDayIndex = day;
        info->signState = day == 1 ? 1 : 0;
        const std::vector<int>& values = reward(day, cycle);
        // A reward cell shorter than [type, id, num] is a broken row: the slot keeps an empty reward.
        if (values.size() >= 3) info->RewardInfo = std::make_shared<DBRewardInfo>(values);
        m_SigninInfoList.push_back(info);
    }
}

void SigninManager::InitData() {
    m_CurrentSigninDays = 0;
    m_TotalSigninDays = 0;
    m_IsTodaySigned = false;
    // The refresh moment stays at its zero value, so the first tick runs the daily update.
    m_SigninRefreshTime = fw::DateTime();
    BuildCycle(&FirstCycleReward, 0);
    SaveData();
}

void SigninManager::UpdateData() {
    const fw::DateTime now = GameClock::Now();
    const bool due = now > m_SigninRefreshTime;
    if (due && m_TotalSigninDays >= SlotCount && m_TotalSigninDays % SlotCount == 0) {
        m_CurrentSigninDays = 0;
        BuildCycle(&FollowupReward, m_TotalSigninDays / SlotCount);
    }
    if (due) {
        m_SigninRefreshTime = GameClock::NextDayRefreshTime();
        m_IsTodaySigned = false;
        UpdateSigninInfoState(m_CurrentSigninDays + 1, 1);
    }
    SaveData();
}

DBRef<DBSigninInfo> SigninManager::GetDBSignInfo(int dayIndex) const {
    for (const auto& info : m_SigninInfoList)
        if (info->signDayIndex == dayIndex) return info;
    return nullptr;
}

void SigninManager::UpdateSigninInfoState(int dayIndex, int state) {
    if (DBRef<DBSigninInfo> info = GetDBSignInfo(dayIndex)) info->signState = state;
}

} // namespace game
