/*
 * Runs the sign-in cycle on one record, m_Record, which Init fills through LoadData or InitData
 * and SaveData hands back to SigninService. A slot's signState goes from 0 (waiting) to 1
 * (claimable) to 2 (claimed): UpdateData makes the first step once the refresh moment has passed,
 * ReceiveSigninReward the second. The two meet in the day counters, which a claim raises and the
 * next refresh reads to pick the slot to open or to build a new cycle. A claim by itself therefore
 * does not open the next slot.
 */
#include "game/activities/SigninManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <memory>

#include "framework/text/Text.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/SigninService.h"
#include "game/database/events/DBSigninDailyRefreshEvent.h"
#include "game/database/events/DBSingninReceiveRewardEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/VipManager.h"

namespace game {

namespace {

const std::vector<int>& FirstCycleReward(int day, int) {
    return DataTableUtility::GetDRSigninByDayIndex(day).SigninWeek();
}

// Entry k-1 of SigninFollowup after k completed cycles, the last entry for every cycle past them.
const std::vector<int>& FollowupReward(int day, int completedCycles) {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<int> none;
    const auto& followup = DataTableUtility::GetDRSigninByDayIndex(day).SigninFollowup();
    if (followup.empty()) return none;
    // With three entries, two completed cycles give index 1 and five give min(3, 5) - 1 = 2. The
    // max in the next line covers a count of 0, which would give -1.
    const int index = std::min(static_cast<int>(followup.size()), completedCycles) - 1;
    return followup[static_cast<size_t>(std::max(index, 0))];
}

} // namespace

void SigninManager::Init() {
    // Cleared first, so Update does nothing if the loading below throws.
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
    // Empty slots are dropped here because GetDBSignInfo and GetAllSigninInfo read through the
    // entries without a null check.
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
    // The new cycle is built at the refresh after the eighth claim, not at the claim, so the
    // claimed slots stay on show until then. With 16 claims, 16 % 8 is 0 and 16 / 8 = 2 completed
    // cycles pick followup entry 1. The >= test keeps a record with no claims, where 0 % 8 is 0 as
    // well, on its first cycle.
    if (due && m_Record.TotalSigninDays >= SlotCount && m_Record.TotalSigninDays % SlotCount == 0) {
        m_Record.CurrentSigninDays = 0;
        BuildCycle(&FollowupReward, m_Record.TotalSigninDays / SlotCount);
    }
    if (due) {
        m_Record.SigninRefreshTime = GameClock::NextDayRefreshTime();
        m_Record.IsTodaySigned = false;
        // A missed day skips no slot: the counter moves only with a claim, so after three claims
        // slot 4 is opened, and set to 1 again at later refreshes until it is taken.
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

void SigninManager::UpdateSigninDays() {
    // Wraps on the eighth claim: (7 + 1) % 8 is 0. The total keeps growing, and UpdateData uses it
    // to tell a finished cycle from a new one.
    m_Record.CurrentSigninDays = (m_Record.CurrentSigninDays + 1) % SlotCount;
    ++m_Record.TotalSigninDays;
}

std::vector<VOSigninInfo> SigninManager::GetAllSigninInfo() const {
    std::vector<VOSigninInfo> views;
    views.reserve(m_Record.SigninInfoList.size());
    for (const auto& info : m_Record.SigninInfoList) {
        VOSigninInfo view;
        view.SignDayIndex = info->signDayIndex;
        view.SignState = info->signState;
        if (info->RewardInfo) view.RewardInfo = VORewardInfo(*info->RewardInfo);
        views.push_back(std::move(view));
    }
    return views;
}

std::shared_ptr<CommonGetRewardFormData> SigninManager::ReceiveReward(int dayIndex, bool isDouble,
                                                                      const std::string& method) {
    const DBRef<DBSigninInfo> info = GetDBSignInfo(dayIndex);
    if (!info || !info->RewardInfo) return nullptr;
    std::vector<DBRewardInfo> list =
        VipManager::Instance().VipBonus_RewardNew(*info->RewardInfo, VipPrivilegeType);
    if (isDouble) {
        // The size is fixed before the loop because the loop appends to the same list: a reward
        // and one bonus are two entries and end as four.
        const size_t base = list.size();
        for (size_t i = 0; i < base; ++i) {
            DBRewardInfo copy = *list[i].CopySelf();
            copy.isDouble = true;
            list.push_back(std::move(copy));
        }
    }
    return RewardUtility::ReceiveReward(list, method);
}

void SigninManager::ReceiveSigninReward(int dayIndex, bool isDouble) {
    const DBRef<DBSigninInfo> info = GetDBSignInfo(dayIndex);
    if (!info || info->signState != 1) {
        FireGameEvent(this, DBSingninReceiveRewardEvent::Create(
                                dayIndex, nullptr, DBResponseResultEnum::FAILURE, NotClaimableMessage));
        return;
    }
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->GuideEvent(12000, "1", fw::Text::Format("Reward_签到界面_day{0}", dayIndex));
    std::shared_ptr<CommonGetRewardFormData> reward = ReceiveReward(dayIndex, isDouble, ClaimMethod);
    // Marked after the grant, so an exception while granting leaves the slot claimable. A slot
    // without a reward is claimed too; its event carries a null reward.
    info->signState = 2;
    m_Record.IsTodaySigned = true;
    UpdateSigninDays();
    // A failed save does not take the claim back in memory; the event reports it through its
    // result and message.
    const bool saved = SaveData();
    FireGameEvent(
        this, DBSingninReceiveRewardEvent::Create(dayIndex, reward, SaveResult(saved),
                                                  DBResponseEvent::MessageAfterSave(saved, ClaimedMessage)));
}

} // namespace game
