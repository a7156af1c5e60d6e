#include "game/activities/ActivitiesRegistration.h"

#include "game/activities/ui/TaskCompleteTipForm.h"
#include "game/activities/ui/TaskLevelDetailsFrom.h"

namespace game::activities {

void RegisterClasses(Registries& registries) {
    engine::ComponentRegistry& c = registries.components;
    c.Register<TaskCompleteTipForm>("GameMain.TaskCompleteTipForm");
    c.Register<TaskLevelDetailsFrom>("GameMain.TaskLevelDetailsFrom");
}

} // namespace game::activities
