#pragma once
// The registries the game fills with its classes by name (scene components, procedures, and later row
// classes, forms, entity logic and tree tasks). Each folder that has classes to register has a
// RegisterClasses function taking these; the start-up calls them all, so nothing depends on static
// initialisers. More registries join as the features that need them arrive.
#include "engine/ComponentRegistry.h"
#include "framework/ClassRegistry.h"
#include "framework/ProcedureBase.h"
#include "framework/entity/EntityLogic.h"

namespace game {

struct Registries {
    engine::ComponentRegistry& components;
    fw::ClassRegistry<fw::ProcedureBase>& procedures;
    // Entity logic by name ("GameMain." + the class), for shows that name their class in data.
    fw::ClassRegistry<fw::EntityLogic>& entityLogics;
};

} // namespace game
