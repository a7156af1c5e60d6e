#pragma once
// One air drop on the field: its unique id and world position (the air-drop manager keeps them by id).
#include "engine/math/Vector3.h"

namespace game {

struct BattleUIAirDropInfo {
    int Uid = 0;
    engine::Vector3 Position;
};

} // namespace game
