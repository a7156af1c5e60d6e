#include "game/activities/OffLineRewardManager.h"

#include "game/activities/ActivityTime.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/OffLineRewardService.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/entry/GameEventSubscriptions.h"

namespace game {

void OffLineRewardManager::Init() {
    m_Init = false;
    if (OffLineRewardService::Instance().HasModule()) {
        LoadData();
    } else {
        m_Level = 1;
        m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Level);
        m_FastHangupNum = 0;
        m_FastHangupNum_Ad = 0;
        m_FastHangupNum_Energy = 0;
        m_HangupRefreshTime = ActivityTime::NextDayRefreshTime();
        // A new player finds one hour already built up.
        m_OffLineTime = ActivityTime::Now().AddHours(-1);
        SaveData();
    }
    const fw::EventHandler stagePass = fw::EventHandler::Of(this, &OffLineRewardManager::OnStagePass);
    const fw::EventHandler vip = fw::EventHandler::Of(this, &OffLineRewardManager::OnVipUpgrade);
    UnsubscribeGameEvent(DBChapterStagePassEvent::EventId(), stagePass);
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(), vip);
    SubscribeGameEvent(DBChapterStagePassEvent::EventId(), stagePass);
    SubscribeGameEvent(DBVipUpgradeEvent::EventId(), vip);
    m_Init = true;
}

void OffLineRewardManager::Clear() {
    UnsubscribeGameEvent(DBChapterStagePassEvent::EventId(),
                         fw::EventHandler::Of(this, &OffLineRewardManager::OnStagePass));
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                         fw::EventHandler::Of(this, &OffLineRewardManager::OnVipUpgrade));
}

void OffLineRewardManager::Update() {
    if (!m_Init) return;
    if (!(ActivityTime::Now() > m_HangupRefreshTime)) return;
    m_FastHangupNum = 0;
    m_FastHangupNum_Ad = 0;
    m_FastHangupNum_Energy = 0;
    // Saved with the next change; after a restart the stored past moment resets the counts again.
    m_HangupRefreshTime = ActivityTime::NextDayRefreshTime();
}

void OffLineRewardManager::LoadData(std::optional<std::string_view> dataSource) {
    OffLineRewardService& service = OffLineRewardService::Instance();
    service.LoadData(dataSource);
    m_OffLineTime = service.OffLineTime;
    m_FastHangupNum = service.FastHangupNum;
    m_FastHangupNum_Ad = service.FastHangupNum_Ad;
    m_FastHangupNum_Energy = service.FastHangupNum_Energy;
    // A stored level below the first one is damaged data: the first level stands in for it.
    m_Level = service.Level > 0 ? service.Level : 1;
    m_HangupRefreshTime = service.HangupRefreshTime;
    m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Level);
}

void OffLineRewardManager::SaveData() {
    OffLineRewardService& service = OffLineRewardService::Instance();
    service.OffLineTime = m_OffLineTime;
    service.FastHangupNum = m_FastHangupNum;
    service.FastHangupNum_Ad = m_FastHangupNum_Ad;
    service.FastHangupNum_Energy = m_FastHangupNum_Energy;
    service.Level = m_Level;
    service.HangupRefreshTime = m_HangupRefreshTime;
    service.SaveData();
}

void OffLineRewardManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    const auto& pass = static_cast<const DBChapterStagePassEvent&>(e);
    if (pass.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    const DROffLineReward* row = DataTableUtility::GetDrOffLineRewardDataByChapterId(pass.StageId);
    if (row == nullptr) return;
    m_Level = row->Offlinelevel();
    m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Level);
    SaveData();
}

void OffLineRewardManager::OnVipUpgrade(void*, const fw::GameEventArgs&) {
    // VIP changes take effect at the next reward computation.
}

} // namespace game
