#pragma once
// Registration of the battle tables: the battle bases of the six modes, chapters and stages, monsters,
// battle pickups, drops and energy, the road of trial, trial land and daily missions, and the equipment
// and compose-hero tables that are loaded but not read.
#include "game/data/DataRowRegistry.h"

namespace game {

void RegisterBattleDataRows(DataRowRegistry& registry);

} // namespace game
