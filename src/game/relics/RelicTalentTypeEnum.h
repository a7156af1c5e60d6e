#pragma once
// The talents worn relics carry: the outright kill of weakened enemies, the attack rise and the skill
// level (shown only). The values are the talent types of the relic and talent tables.
#include "engine/core/EnumTraits.h"

namespace game {

enum class RelicTalentTypeEnum { KillMonster = 40001, AddAttackValue = 40002, AddSkillLevel = 40003 };

} // namespace game

ENGINE_ENUM_TRAITS(game::RelicTalentTypeEnum, KillMonster, AddAttackValue, AddSkillLevel)
