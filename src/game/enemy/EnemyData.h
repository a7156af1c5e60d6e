#pragma once
// The data an enemy is shown with: the monster row it is made from (its type id) and what its creator
// sets on it (name, pose, height, scale, attributes).
#include "game/entity/TargetableObjectData.h"

namespace game {

class EnemyData : public TargetableObjectData {
public:
    EnemyData() = default;
    // The monster row's id is the type id.
    explicit EnemyData(int monsterId) : TargetableObjectData(monsterId) {}

    int MonsterId() const { return TypeId; }
};

} // namespace game
