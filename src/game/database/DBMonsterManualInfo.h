#pragma once
// The monster manual ("MonsterManual" module).
#include "game/database/DBTypes.h"

namespace game {

class DBMonsterManualInfo {
public:
    bool IsUnlock = false;
    // Monsters whose manual reward was taken, and monsters already shown.
    DBList<int> ReceivedMonsterList;
    DBList<int> ShowMonsterList;

    template <class V> void Visit(V& v) {
        v("IsUnlock", IsUnlock);
        v("ReceivedMonsterList", ReceivedMonsterList);
        v("ShowMonsterList", ShowMonsterList);
    }
};

} // namespace game
