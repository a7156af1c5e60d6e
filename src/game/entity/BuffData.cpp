/*
 * Builds a buff request from a row id, its caster and the extra seconds.
 */
#include "game/entity/BuffData.h"

#include "game/entity/TargetableObject.h"

namespace game {

BuffData::BuffData(int buffId, TargetableObject* caster, float buffTimeAdd)
    : BuffId(buffId), Caster(caster), BuffTimeAdd(buffTimeAdd) {}

} // namespace game
