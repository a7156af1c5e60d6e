#include "game/activities/MonsterManualManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>

#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/MonsterManualService.h"

namespace game {

void MonsterManualManager::Init() {
    m_DRMonsterDatas = DataTableUtility::GetDRMonsterManuals();
    ModuleStart::LoadOrCreate<MonsterManualService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create = [this] { m_DBData = MakeDB<DBMonsterManualInfo>(); },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
    UpdateReceivedData();
}

void MonsterManualManager::LoadData(std::optional<std::string_view> sourceData) {
    MonsterManualService& service = MonsterManualService::Instance();
    service.LoadData(sourceData);
    m_DBData = service.monsterInfo;
    // A stored null is a damaged record: a new record stands in for it.
    if (!m_DBData) m_DBData = MakeDB<DBMonsterManualInfo>();
}

bool MonsterManualManager::SaveData() {
    if (!m_DBData) return false;
    MonsterManualService& service = MonsterManualService::Instance();
    service.monsterInfo = m_DBData;
    return service.SaveData();
}

void MonsterManualManager::UpdateReceivedData() {
    m_DRReceivedDatas.clear();
    if (!m_DBData) return;
    const auto& received = m_DBData->ReceivedMonsterList;
    for (const DRMonsterManual* row : m_DRMonsterDatas)
        if (std::find(received.begin(), received.end(), row->UnlockMonsterId()) != received.end())
            m_DRReceivedDatas.push_back(row);
}

bool MonsterManualManager::IsCheckShowMonster(int monsterId) const {
    if (!m_DBData) return false;
    const auto& shown = m_DBData->ShowMonsterList;
    return std::find(shown.begin(), shown.end(), monsterId) != shown.end();
}

} // namespace game
