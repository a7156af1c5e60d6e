#pragma once
// The kinds of enemy, as the monster table's MonsterType gives them, and who made an enemy. (How an
// enemy enters the field and walks to its rally point are the scene configuration's EnemyBronType and
// EnemyRallyType.)
#include "engine/core/EnumTraits.h"

namespace game {

enum class EnemyType { NORMAL = 1, SPECIAL = 2, ELITE = 3, BOSS = 4, OTHER = 5, ELITE_PLUSE = 6 };

// Who made an enemy: a scene trigger (born as soon as the enemy manager takes it), a natural wave
// (waits for activation) or a mode's script (never announces its death, never counted as a kill).
enum class EnemyBeCreateType { TRIGGER = 0, NATURE = 1, NPC = 2 };

} // namespace game

ENGINE_ENUM_TRAITS(game::EnemyType, NORMAL, SPECIAL, ELITE, BOSS, OTHER, ELITE_PLUSE)
ENGINE_ENUM_TRAITS(game::EnemyBeCreateType, TRIGGER, NATURE, NPC)
