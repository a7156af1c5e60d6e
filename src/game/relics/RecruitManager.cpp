#include "game/relics/RecruitManager.h"

#include "game/core/GameClock.h"
#include "game/core/ModuleStart.h"
#include "game/database/RecruitService.h"

namespace game {

void RecruitManager::Init() {
    ModuleStart::LoadOrCreate<RecruitService>({.load = [this](std::string_view text) { LoadData(text); },
                                               .create =
                                                   [this] {
                                                       m_RecruitProgressList.clear();
                                                       m_IsFarstRecruit = true;
                                                       // The first free draw is available at once.
                                                       m_RefreshFreeTime = GameClock::Now();
                                                   },
                                               .save = [this] { return SaveData(); }});
}

void RecruitManager::LoadData(std::optional<std::string_view> sourceData) {
    RecruitService& service = RecruitService::Instance();
    service.LoadData(sourceData);
    m_RecruitProgressList = service.RecruitProgressList;
    m_IsFarstRecruit = service.IsFarstRecruit;
    m_RefreshFreeTime = service.RefreshFreeTime;
}

bool RecruitManager::SaveData() {
    RecruitService& service = RecruitService::Instance();
    service.RecruitProgressList = m_RecruitProgressList;
    service.IsFarstRecruit = m_IsFarstRecruit;
    service.RefreshFreeTime = m_RefreshFreeTime;
    return service.SaveData();
}

} // namespace game
