#pragma once
// One entry of a trigger's spawn request, built by a scene trigger when the squad walks into it: the
// spawn group and birth settings, and for a stack trigger the cluster settings as well.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/data/sceneconfig/ClusterType.h"
#include "game/data/sceneconfig/EnemyBronType.h"
#include "game/data/sceneconfig/EnemyRallyType.h"

namespace game {

class MonsterBornRelatedInfo {
public:
    std::string bornGroupName;
    EnemyBronType bornType = EnemyBronType::STANDOUT;
    std::string rallyPointName;
    EnemyRallyType rallyType = EnemyRallyType::WALK;
    ClusterType clusterType = ClusterType::NONE;
    // The position of the trigger's spawn-group object.
    engine::Vector3 clusterPoint;
    // Within this distance a clustered enemy goes for the squad; used when above 0.
    float SeekDistance = 0.f;
    // The corpse a gnawing cluster eats at; zero when the trigger names none.
    engine::Vector3 GnawCorpsePoint;
};

// A trigger's own entry list: the spawn requests carry the list itself, not a copy of it.
using MonsterBornRelatedInfoList = std::shared_ptr<std::vector<MonsterBornRelatedInfo>>;

// The entries of a request's list; none when it carries no list.
inline const std::vector<MonsterBornRelatedInfo>& EntriesOf(const MonsterBornRelatedInfoList& list) {
    static const std::vector<MonsterBornRelatedInfo> none;
    return list ? *list : none;
}

} // namespace game
