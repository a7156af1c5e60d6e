#pragma once
// The registries the game fills with its classes by name (scene components, procedures, and later row
// classes, forms, entity logic and tree tasks). Each folder that has classes to register has a
// RegisterClasses function taking these; the start-up calls them all, so nothing depends on static
// initialisers. More registries join as the features that need them arrive.
#include "behavior/TaskRegistry.h"
#include "engine/ComponentRegistry.h"
#include "framework/ClassRegistry.h"
#include "framework/ProcedureBase.h"
#include "framework/entity/EntityLogic.h"

namespace game {

class RoleSkillControllerRegistry;

struct Registries {
    engine::ComponentRegistry& components;
    fw::ClassRegistry<fw::ProcedureBase>& procedures;
    // Entity logic by name ("GameMain." + the class), for shows that name their class in data.
    fw::ClassRegistry<fw::EntityLogic>& entityLogics;
    // Tree tasks by name ("GameMain." + the class); null where no tree runs (tools, most tests).
    bt::TaskRegistry* tasks = nullptr;
    // Hero skill controllers by name ("RoleSkillController_" + sign id + "Level" or the evolution's
    // name); null where no battle runs.
    RoleSkillControllerRegistry* skillControllers = nullptr;
};

} // namespace game
