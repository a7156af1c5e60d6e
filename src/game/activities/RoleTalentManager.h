#pragma once
// The talents the squad holds in a road-of-trial battle, with how often each was taken.
#include "engine/core/OrderedMap.h"
#include "game/base/SingletonBase.h"

namespace game {

class RoleTalentManager : public SingletonBase<RoleTalentManager> {
    friend class SingletonBase<RoleTalentManager>;

public:
    // Starts with no talent held. Safe to run again.
    void Init();
    // Takes a talent once more.
    void AddTalent(int talentId);
    // Drops every talent held (the end of a trial battle).
    void ClearTalent();

    // How often the talent was taken; 0 when never.
    int TalentNumber(int talentId) const;
    // Talent id -> times taken, in the order first taken.
    const engine::OrderedMap<int, int>& ActiveTalents() const { return m_ActiveTalents; }

private:
    RoleTalentManager() = default;

    engine::OrderedMap<int, int> m_ActiveTalents;
};

} // namespace game
