#pragma once
// One spawn group of a stage: the group under "BornPosRoot" whose children are its spawn points, the
// birth style, and the rally point the newborn enemies head for. Nothing has a default: a group whose
// birth style was never set holds 0, which names no style.
#include <string>

#include "game/data/sceneconfig/EnemyBronType.h"
#include "game/data/sceneconfig/EnemyRallyType.h"

namespace game {

class SaveMonsterBornInfo {
public:
    std::string bornGroupName;
    EnemyBronType bornType{};
    std::string rallyPointName;
    EnemyRallyType rallyType{};

    template <class V> void Visit(V& v) {
        v("bornGroupName", bornGroupName);
        v("bornType", bornType);
        v("rallyPointName", rallyPointName);
        v("rallyType", rallyType);
    }
    bool operator==(const SaveMonsterBornInfo&) const = default;
};

} // namespace game
