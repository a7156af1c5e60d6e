/*
 * Counts talent takes in one map that Init and ClearTalent both empty; nothing here saves it.
 */
#include "game/activities/RoleTalentManager.h"

namespace game {

void RoleTalentManager::Init() {
    m_ActiveTalents.Clear();
}

void RoleTalentManager::AddTalent(int talentId) {
    ++m_ActiveTalents[talentId];
}

void RoleTalentManager::ClearTalent() {
    m_ActiveTalents.Clear();
}

int RoleTalentManager::TalentNumber(int talentId) const {
    // Find leaves the map unchanged for an unknown id.
    const int* number = m_ActiveTalents.Find(talentId);
    return number != nullptr ? *number : 0;
}

} // namespace game
