#include "game/relics/RecruitManager.h"

#include <algorithm>

#include "game/core/GameClock.h"
#include "game/core/ModuleStart.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/RecruitService.h"

namespace game {

void RecruitManager::Init() {
    ModuleStart::LoadOrCreate<RecruitService>({.load = [this](std::string_view text) { LoadData(text); },
                                               .create =
                                                   [this] {
                                                       m_Record.RecruitProgressList.clear();
                                                       m_Record.IsFarstRecruit = true;
                                                       // The first free draw is available at once.
                                                       m_Record.RefreshFreeTime = GameClock::Now();
                                                   },
                                               .save = [this] { return SaveData(); }});
}

void RecruitManager::LoadData(std::optional<std::string_view> sourceData) {
    RecruitService& service = RecruitService::Instance();
    service.LoadData(sourceData);
    m_Record = service.Record;
}

bool RecruitManager::SaveData() {
    RecruitService& service = RecruitService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

std::vector<int> RecruitManager::GetAllRecruitCardGroup() {
    std::vector<int> groups;
    for (const DRRecruitCard* row : DataTableUtility::GetAllDRRecruitCard())
        if (std::find(groups.begin(), groups.end(), row->RecruitGroup()) == groups.end())
            groups.push_back(row->RecruitGroup());
    return groups;
}

} // namespace game
