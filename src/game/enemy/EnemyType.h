#pragma once
// The enumerations the enemies share. The numbers are fixed: the tables and other systems use them.
// (How an enemy enters the field, walks to its rally point and behaves in a cluster are the scene
// configuration's EnemyBronType, EnemyRallyType and ClusterType.)
#include "engine/core/EnumTraits.h"

namespace game {

// The kind of monster, as the monster table's MonsterType gives it.
enum class EnemyType { NORMAL = 1, SPECIAL = 2, ELITE = 3, BOSS = 4, OTHER = 5, ELITE_PLUSE = 6 };

// Who made an enemy: a scene trigger (born as soon as the enemy manager takes it), a natural wave
// (waits for activation) or a mode's script (never announces its death, never counted as a kill).
enum class EnemyBeCreateType { TRIGGER = 0, NATURE = 1, NPC = 2 };

// The states of the normal and special enemies' state machines.
enum class EnemyState {
    None = 0,
    EnemyIdle = 1,
    EnemyWanderToTarget = 2,
    EnemySeek = 3,
    EnemyCharm = 4,
    EnemyAttack = 5,
    EnemyDead = 6
};

// The kind of a deferred death record.
enum class EnemyDeadType { Zombies = 0, Spiders = 1 };

// The body part a normal enemy has lost; it picks the attack and run animations.
enum class BrokenType { NONE = 0, HANDL = 1, HANDR = 2, HANDALL = 3, HEAD = 4 };

} // namespace game

ENGINE_ENUM_TRAITS(game::EnemyType, NORMAL, SPECIAL, ELITE, BOSS, OTHER, ELITE_PLUSE)
ENGINE_ENUM_TRAITS(game::EnemyBeCreateType, TRIGGER, NATURE, NPC)
ENGINE_ENUM_TRAITS(game::EnemyState, None, EnemyIdle, EnemyWanderToTarget, EnemySeek, EnemyCharm, EnemyAttack,
                   EnemyDead)
ENGINE_ENUM_TRAITS(game::EnemyDeadType, Zombies, Spiders)
ENGINE_ENUM_TRAITS(game::BrokenType, NONE, HANDL, HANDR, HANDALL, HEAD)
