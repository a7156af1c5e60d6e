#pragma once
// Registration of the game's classes by name (scene components, procedures, and later row classes,
// forms, entity logic and tree tasks). Registration is explicit: each folder has a RegisterClasses
// function and RegisterAll calls them all, so nothing depends on static initialisers.
#include "engine/ComponentRegistry.h"
#include "framework/ClassRegistry.h"
#include "framework/ProcedureBase.h"
#include "framework/entity/EntityLogic.h"

namespace game {

// The registries the game fills. More registries join as the features that need them arrive.
struct Registries {
    engine::ComponentRegistry& components;
    fw::ClassRegistry<fw::ProcedureBase>& procedures;
    // Entity logic by name ("GameMain." + the class), for shows that name their class in data.
    fw::ClassRegistry<fw::EntityLogic>& entityLogics;
};

// Calls every folder's RegisterClasses. A name registered twice throws.
void RegisterAll(Registries& registries);

namespace entity {
// The entity logic of the combat core and the enemies: squad, heroes, enemies, turret, guard car, effects.
void RegisterClasses(Registries& registries);
} // namespace entity

namespace battle {
// The battle's entities (traps, residues) and the battle scenes' components (look, look-at point,
// direction guide and its areas).
void RegisterClasses(Registries& registries);
} // namespace battle

namespace entry {
// GameMain.GameEntry, the custom framework components, the routine hosts and the procedures.
void RegisterClasses(Registries& registries);
} // namespace entry

} // namespace game
