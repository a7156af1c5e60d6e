#pragma once
// One enemy death handed to the shared death-effect pass.
#include "engine/math/Vector3.h"

namespace game {

enum class EnemyDeathKind { Zombie, Spider };

struct EnemyDeathData {
    EnemyDeathKind Kind = EnemyDeathKind::Zombie;
    int MonsterId = 0;
    engine::Vector3 Position;
};

} // namespace game
