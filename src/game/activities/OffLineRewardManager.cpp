#include "game/activities/OffLineRewardManager.h"

#include "game/core/GameClock.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ModuleStart.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/OffLineRewardService.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"

namespace game {

void OffLineRewardManager::Init() {
    m_Init = false;
    ModuleStart::LoadOrCreate<OffLineRewardService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create =
             [this] {
                 m_Record = OffLineRewardRecord{.Level = 1};
                 m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Record.Level);
                 m_Record.HangupRefreshTime = GameClock::NextDayRefreshTime();
                 // A new player finds one hour already built up.
                 m_Record.OffLineTime = GameClock::Now().AddHours(-1);
             },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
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
    if (!(GameClock::Now() > m_Record.HangupRefreshTime)) return;
    m_Record.ResetFastHangups();
    // Saved with the next change; after a restart the stored past moment resets the counts again.
    m_Record.HangupRefreshTime = GameClock::NextDayRefreshTime();
}

void OffLineRewardManager::LoadData(std::optional<std::string_view> dataSource) {
    OffLineRewardService& service = OffLineRewardService::Instance();
    service.LoadData(dataSource);
    m_Record = service.Record;
    // A stored level below the first one is damaged data: the first level stands in for it.
    if (m_Record.Level <= 0) m_Record.Level = 1;
    m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Record.Level);
}

bool OffLineRewardManager::SaveData() {
    OffLineRewardService& service = OffLineRewardService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

void OffLineRewardManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    const auto& pass = static_cast<const DBChapterStagePassEvent&>(e);
    if (pass.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    const DROffLineReward* row = DataTableUtility::GetDrOffLineRewardDataByChapterId(pass.StageId);
    if (row == nullptr) return;
    m_Record.Level = row->Offlinelevel();
    m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Record.Level);
    SaveData();
}

void OffLineRewardManager::OnVipUpgrade(void*, const fw::GameEventArgs&) {
    // VIP changes take effect at the next reward computation.
}

} // namespace game
