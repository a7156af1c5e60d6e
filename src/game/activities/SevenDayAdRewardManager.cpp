/*
 * Runs a track of seven daily rewards that repeats week after week, with two extra rewards a day
 * tied to the number of advertisements watched. A rewarded advertisement raises the day's count
 * through WatchAdsEvent, Update starts a new day once the stored refresh moment is reached, and
 * GetReward and GetOtherReward grant, mark, save and then notify the UI. The days taken pick the
 * table row, and the week number picks the entry inside it. This progress sits in m_DBData, which
 * Init must fill first.
 */
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/DBRewardInfo.h"
#include "game/database/SevenDayAdRewardService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"
#include "game/ui/UINotifyType.h"

namespace game {

namespace {

// The row whose SigninFollowup length tells Init how many weeks have rewards.
constexpr int FirstDayRowId = 1001;
// An item of this type whose first Optionalrewards entry holds more than one number is a box of
// contents.
constexpr int ItemBoxType = 29;
constexpr int ItemReward = 1;

} // namespace

void SevenDayAdRewardManager::Init() {
    // Update stays idle until the record is loaded. The handler is added before that, which works
    // because WatchAdsEvent ignores events while m_DBData is null.
    m_IsInited = false;
    const fw::EventHandler handler = fw::EventHandler::Of(this, &SevenDayAdRewardManager::WatchAdsEvent);
    // Removing first keeps a repeated Init from counting each advertisement twice.
    UnsubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(), handler);
    SubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(), handler);
    ModuleStart::LoadOrCreate<SevenDayAdRewardService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create = [this] { InitData(); },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
    m_IsInited = true;
    m_DrInfo = DataTableUtility::GetAllSevenDayConfig();
    const DRSevenDayConfigLib* first = DataTableUtility::GetSevenDayConfigById(FirstDayRowId);
    // True while the week still has an entry: with 4 entries, weeks 0 to 3 pass and week 4 does
    // not.
    m_HasCanOpenReward =
        first != nullptr && m_DBData->SigninWeekNum < static_cast<int>(first->SigninFollowup().size());
}

void SevenDayAdRewardManager::Clear() {
    UnsubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                         fw::EventHandler::Of(this, &SevenDayAdRewardManager::WatchAdsEvent));
}

void SevenDayAdRewardManager::LoadData(std::optional<std::string_view> dataSource) {
    SevenDayAdRewardService& service = SevenDayAdRewardService::Instance();
    service.LoadData(dataSource);
    m_DBData = service.SevenDayAdInfo;
    // A stored null is a damaged record: a new record stands in for it.
    if (!m_DBData) InitData();
}

void SevenDayAdRewardManager::InitData() {
    m_DBData = MakeDB<DBSevenDayAdInfo>();
    m_DBData->SigninRefreshTime = GameClock::NextDayRefreshTime();
    // Seeds a zero for each advertisement point of the table; UpdateOneAdsPointWatchCount ignores
    // ids that have no entry in this map.
    for (const DRAdsPointConfigLib* row : DataTableUtility::GetAllAdsPointConfig())
        m_DBData->AdPointWatchCountInfos[row->Id()] = 0;
}

bool SevenDayAdRewardManager::SaveData() {
    if (!m_DBData) return false;
    SevenDayAdRewardService& service = SevenDayAdRewardService::Instance();
    service.SevenDayAdInfo = m_DBData;
    return service.SaveData();
}

void SevenDayAdRewardManager::Update() {
    if (!m_IsInited || !m_DBData) return;
    // The reset below runs once however many days were missed, since the next moment is taken from
    // now.
    if (m_DBData->SigninRefreshTime > GameClock::Now()) return;
    m_DBData->GetOtherRewardState = DBList<int>(2, 0);
    m_DBData->ToDayWatchAdCount = 0;
    m_DBData->ToDayCanGetReward = true;
    m_DBData->SigninRefreshTime = GameClock::NextDayRefreshTime();
    // The seventh reward leaves TotalSigninDays at 7; the week turns at the next day change, not
    // at the claim. A day without a claim adds nothing, so the track waits for the player.
    if (m_DBData->TotalSigninDays > 6) {
        ++m_DBData->SigninWeekNum;
        m_DBData->TotalSigninDays = 0;
    }
    for (auto& entry : m_DBData->AdPointWatchCountInfos)
        entry.second = 0;
    SaveData();
}

void SevenDayAdRewardManager::WatchAdsEvent(void*, const fw::GameEventArgs& e) {
    const auto& ad = static_cast<const DBAdVideoPlaySuccessEvent&>(e);
    // Only a rewarded advertisement that did not fail is counted; it counts for the day, and also
    // for its point when AdPos is above 0.
    if (!m_DBData || ad.ResponseResult == DBResponseResultEnum::FAILURE || ad.AdType != AdType::RewardedAd)
        return;
    UpdateToDayTotalWatchCount();
    if (ad.AdPos > 0) UpdateOneAdsPointWatchCount(ad.AdPos);
}

void SevenDayAdRewardManager::UpdateToDayTotalWatchCount() {
    if (!m_DBData) return;
    ++m_DBData->ToDayWatchAdCount;
    SaveData();
}

void SevenDayAdRewardManager::UpdateOneAdsPointWatchCount(int id) {
    if (!m_DBData) return;
    if (int* count = m_DBData->AdPointWatchCountInfos.Find(id)) {
        ++*count;
        SaveData();
    }
}

int SevenDayAdRewardManager::GetOneAdsPointWatchCount(int id) const {
    const int* count = m_DBData ? m_DBData->AdPointWatchCountInfos.Find(id) : nullptr;
    return count != nullptr ? *count : 0;
}

const DRSevenDayConfigLib* SevenDayAdRewardManager::CurrentDayRow() const {
    if (!m_DBData || m_DrInfo.empty()) return nullptr;
    // Taking today's reward must not move the row: with 2 days taken and a reward open the index
    // is 2 + 1 - 1 = 2, and after the claim it is 3 + 0 - 1 = 2. The clamp catches 0 days without
    // an open reward, which would give -1.
    const int index =
        std::clamp(m_DBData->TotalSigninDays + (m_DBData->ToDayCanGetReward ? 1 : 0) - 1, 0, DaysPerWeek - 1);
    return static_cast<size_t>(index) < m_DrInfo.size() ? m_DrInfo[static_cast<size_t>(index)] : nullptr;
}

void SevenDayAdRewardManager::Refuse(const std::string& toast) {
    CommonUtilityUI::FlyUIText(toast);
    if (fw::UIComponent* ui = GameEntry::UI();
        ui != nullptr && UIExtension::HasUIForm(ui, UIFormId::SevenDayAdRewardForm))
        UIExtension::CloseUIForm(ui, UIFormId::SevenDayAdRewardForm);
}

bool SevenDayAdRewardManager::Grant(const std::vector<int>& triple, const std::string& method,
                                    const std::string& what) {
    try {
        // Thrown into the catch below, so a short list is logged and refused like a failure inside
        // the reward code.
        if (triple.size() < 3) throw std::invalid_argument("the reward is not [type, id, num]");
        RewardUtility::FormData data;
        const DRItem* item =
            triple[0] == ItemReward ? DataTableUtility::LenientRow<DRItem>(triple[1]) : nullptr;
        // A box item is not handed out itself: its Optionalrewards list is granted in its place.
        if (item != nullptr && item->ItemType() == ItemBoxType && !item->Optionalrewards().empty() &&
            item->Optionalrewards().front().size() > 1)
            data = RewardUtility::ReceiveReward(item->Optionalrewards(), method);
        else
            data = RewardUtility::ReceiveReward(DBRewardInfo(triple), method);
        if (data) CommonUtilityUI::ShowGetReward(data);
        return true;
    } catch (const std::exception& e) {
        fw::Log::Error("七日广告奖励无法发放（{0}）：{1}", what, e.what());
        return false;
    }
}

void SevenDayAdRewardManager::GetReward(int currentDay) {
    if (!m_DBData) return;
    // currentDay counts from 1: with 2 days taken only 3 is accepted, and 5 brings the toast with
    // 4/2.
    if (currentDay != m_DBData->TotalSigninDays + 1) {
        Refuse(fw::Text::Format("Can't Get Reward {0}/{1}", currentDay - 1, m_DBData->TotalSigninDays));
        return;
    }
    // The reward is resolved and granted before the day is marked taken, so a reward that cannot be
    // granted leaves the day to take.
    const int d = m_DBData->TotalSigninDays;
    const int week = m_DBData->SigninWeekNum;
    const DRSevenDayConfigLib* row =
        static_cast<size_t>(d) < m_DrInfo.size() ? m_DrInfo[static_cast<size_t>(d)] : nullptr;
    const std::string what =
        fw::Text::Format("SevenDayConfigLib row {0}, week {1}", row != nullptr ? row->Id() : 0, week);
    // Both the day's row and the week's entry must exist before the list is indexed; a week past
    // its end is logged and refused.
    const bool hasWeek =
        row != nullptr && week >= 0 && static_cast<size_t>(week) < row->SigninFollowup().size();
    if (!hasWeek) {
        fw::Log::Error("七日广告奖励无法发放（{0}）：no reward for that day and week", what);
        Refuse(fw::Text::Format("Can't Get Reward {0}/{1}", currentDay - 1, m_DBData->TotalSigninDays));
        return;
    }
    if (!Grant(row->SigninFollowup()[static_cast<size_t>(week)], RewardMethod, what)) {
        Refuse(fw::Text::Format("Can't Get Reward {0}/{1}", currentDay - 1, m_DBData->TotalSigninDays));
        return;
    }
    m_DBData->TotalSigninDays = d + 1;
    m_DBData->ToDayCanGetReward = false;
    SaveData();
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::UpdateSevenDayAds, {}));
}

void SevenDayAdRewardManager::GetOtherReward(int index) {
    if (!m_DBData) return;
    index = std::clamp(index, 0, 1);
    // The resize comes before the reference is taken, as resizing later could leave state
    // dangling.
    if (m_DBData->GetOtherRewardState.size() < 2) m_DBData->GetOtherRewardState.resize(2, 0);
    int& state = m_DBData->GetOtherRewardState[static_cast<size_t>(index)];
    const std::string refused = fw::Text::Format("Can't Get OtherReward {0}/{1}", index, state);
    if (state == 1) {
        Refuse(refused);
        return;
    }
    const int week = m_DBData->SigninWeekNum;
    const DRSevenDayConfigLib* row = CurrentDayRow();
    const std::string what = fw::Text::Format("SevenDayConfigLib row {0}, week {1}, extra reward {2}",
                                              row != nullptr ? row->Id() : 0, week, index);
    const bool hasWeek =
        row != nullptr && week >= 0 && static_cast<size_t>(week) < row->OtherRewards().size();
    if (!hasWeek) fw::Log::Error("七日广告奖励无法发放（{0}）：no extra reward for that week", what);
    if (!hasWeek || !Grant(row->OtherRewards()[static_cast<size_t>(week)],
                           fw::Text::Format("7日广告-其他奖励_{0}", index), what)) {
        Refuse(refused);
        return;
    }
    state = 1;
    SaveData();
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::UpdateSevenDayAds, {}));
}

bool SevenDayAdRewardManager::HasCanGetReward() const {
    if (!m_DBData) return false;
    if (const DRSevenDayConfigLib* row = CurrentDayRow()) {
        const std::vector<int>& nodes = row->RewardNode();
        // With nodes of 3 and 5 and 4 advertisements watched, the first extra reward counts if its
        // state is 0, the second not yet. A missing state reads as 0.
        for (size_t k = 0; k < 2 && k < nodes.size(); ++k) {
            const int state = k < m_DBData->GetOtherRewardState.size() ? m_DBData->GetOtherRewardState[k] : 0;
            if (state == 0 && m_DBData->ToDayWatchAdCount >= nodes[k]) return true;
        }
    }
    // Reached when no extra reward is open, and also when there is no row; the day's reward has a
    // threshold of its own.
    return m_DBData->ToDayCanGetReward && m_DBData->ToDayWatchAdCount >= DayRewardAds;
}

} // namespace game
