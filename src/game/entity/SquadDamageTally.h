#pragma once
// The HP the squad's heroes have lost to hits since start-up: each hit counts the points it took (never
// more than the hero had), heals are not taken off. The pilot's report reads it per battle.
#include "game/base/SingletonBase.h"

namespace game {

class SquadDamageTally : public SingletonBase<SquadDamageTally> {
public:
    void Add(int hpLost) {
        if (hpLost > 0) m_Total += hpLost;
    }
    long long Total() const { return m_Total; }

private:
    long long m_Total = 0;
};

} // namespace game
