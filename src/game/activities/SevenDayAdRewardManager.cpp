#include "game/activities/SevenDayAdRewardManager.h"
#include "game/core/ModuleStart.h"

#include "game/core/GameClock.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/SevenDayAdRewardService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"

namespace game {

namespace {

constexpr int FirstDayRowId = 1001;

} // namespace

void SevenDayAdRewardManager::Init() {
    m_IsInited = false;
    const fw::EventHandler handler = fw::EventHandler::Of(this, &SevenDayAdRewardManager::WatchAdsEvent);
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
    if (m_DBData->SigninRefreshTime > GameClock::Now()) return;
    m_DBData->GetOtherRewardState = DBList<int>(2, 0);
    m_DBData->ToDayWatchAdCount = 0;
    m_DBData->ToDayCanGetReward = true;
    m_DBData->SigninRefreshTime = GameClock::NextDayRefreshTime();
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
    if (!m_DBData || ad.ResponseResult == DBResponseResultEnum::FAILURE || ad.AdType != AdType::RewardedAd)
        return;
    ++m_DBData->ToDayWatchAdCount;
    SaveData();
    if (ad.AdPos > 0) {
        if (int* count = m_DBData->AdPointWatchCountInfos.Find(ad.AdPos)) {
            ++*count;
            SaveData();
        }
    }
}

} // namespace game
