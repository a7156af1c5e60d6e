#pragma once
// One spawn group of an enemy-spawning executer, as authored: the group object (its name names the
// spawn-point group), how the enemies are born and where they rally, and a stack group's cluster.
// Objects are slash paths, found when the executer starts.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/sceneconfig/ClusterType.h"
#include "game/data/sceneconfig/EnemyBronType.h"
#include "game/data/sceneconfig/EnemyRallyType.h"

namespace game {

class MonsterBornInfo {
public:
    // Reads one authored entry: "bornGroupObj", "bornType", "rallyPointObject", "rallyType",
    // "clusterType", "SeekDistance", "GnawCorpsePoint".
    static MonsterBornInfo Read(const nlohmann::json& entry);

    std::string bornGroupObjPath;
    EnemyBronType bornType = EnemyBronType::STANDOUT;
    std::string rallyPointObjectPath;
    EnemyRallyType rallyType = EnemyRallyType::WALK;
    ClusterType clusterType = ClusterType::NONE;
    float SeekDistance = 0.f;
    std::string GnawCorpsePointPath;

    engine::Ref<engine::GameObject> bornGroupObj;
    engine::Ref<engine::GameObject> rallyPointObject;
    engine::Ref<engine::GameObject> GnawCorpsePoint;
};

} // namespace game
