#pragma once
// What the enemy manager needs to make one enemy: the monster row's id and the caller's placement.
#include <string>

#include "engine/math/Quaternion.h"

namespace game {

class EnemyData {
public:
    explicit EnemyData(int monsterId = 0) : MonsterId(monsterId) {}

    int MonsterId;
    std::string Name;
    engine::Quaternion Rotation = engine::Quaternion::Identity();
    float Height = 0.f;
    float Scale = 1.f;
    int TypeId = 0;
};

} // namespace game
