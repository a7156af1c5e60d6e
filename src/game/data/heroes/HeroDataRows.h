#pragma once
// Registration of the hero, weapon, skill, item and player-level tables.
#include "game/data/DataRowRegistry.h"

namespace game {

void RegisterHeroDataRows(DataRowRegistry& registry);

} // namespace game
