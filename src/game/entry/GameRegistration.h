#pragma once
// Registration of the game's classes by name. Registration is explicit: each folder has a
// RegisterClasses function and RegisterAll calls them all, so nothing depends on static initialisers.
#include "game/base/Registries.h"

namespace game {

// Calls every folder's RegisterClasses. A name registered twice throws.
void RegisterAll(Registries& registries);

namespace entry {
// GameMain.GameEntry, the custom framework components, the routine hosts and the procedures.
void RegisterClasses(Registries& registries);
} // namespace entry

} // namespace game
