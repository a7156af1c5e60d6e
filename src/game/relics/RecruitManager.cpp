#include "game/relics/RecruitManager.h"

#include "game/core/GameClock.h"
#include "game/core/ModuleStart.h"
#include "game/database/RecruitService.h"

namespace game {

void RecruitManager::Init() {
    ModuleStart::LoadOrCreate<RecruitService>({.load =
                                                   [this] {
                                                       RecruitService& service = RecruitService::Instance();
                                                       service.LoadData(std::nullopt);
                                                       m_RecruitProgressList = service.RecruitProgressList;
                                                       m_IsFarstRecruit = service.IsFarstRecruit;
                                                       m_RefreshFreeTime = service.RefreshFreeTime;
                                                   },
                                               .create =
                                                   [this] {
                                                       m_RecruitProgressList.clear();
                                                       m_IsFarstRecruit = true;
                                                       // The first free draw is available at once.
                                                       m_RefreshFreeTime = GameClock::Now();
                                                   },
                                               .save = [this] { SaveData(); }});
}

void RecruitManager::SaveData() {
    RecruitService& service = RecruitService::Instance();
    service.RecruitProgressList = m_RecruitProgressList;
    service.IsFarstRecruit = m_IsFarstRecruit;
    service.RefreshFreeTime = m_RefreshFreeTime;
    service.SaveData();
}

} // namespace game
