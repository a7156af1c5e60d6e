#pragma once
// Registration of the start-up procedures by their names in the start scene ("GameMain.ProcedureLaunch",
// ...).
#include "game/entry/GameRegistration.h"

namespace game {

void RegisterStartupProcedures(Registries& registries);

} // namespace game
