#include "game/relics/RecruitManager.h"

#include "game/database/DBRecordClock.h"
#include "game/database/RecruitService.h"
#include "game/entry/DateTimeComponent.h"
#include "game/entry/GameEntry.h"

namespace game {

void RecruitManager::Init() {
    RecruitService& service = RecruitService::Instance();
    if (service.HasModule()) {
        service.LoadData(std::nullopt);
        m_RecruitProgressList = service.RecruitProgressList;
        m_IsFarstRecruit = service.IsFarstRecruit;
        m_RefreshFreeTime = service.RefreshFreeTime;
    } else {
        m_RecruitProgressList.clear();
        m_IsFarstRecruit = true;
        // The first free draw is available at once.
        DateTimeComponent* clock = GameEntry::DateTime();
        m_RefreshFreeTime = clock != nullptr ? clock->GetTimeNow() : DBRecordClock::Now();
    }
    SaveData();
}

void RecruitManager::SaveData() {
    RecruitService& service = RecruitService::Instance();
    service.RecruitProgressList = m_RecruitProgressList;
    service.IsFarstRecruit = m_IsFarstRecruit;
    service.RefreshFreeTime = m_RefreshFreeTime;
    service.SaveData();
}

} // namespace game
