#include "game/activities/ActivitiesRegistration.h"

#include "game/activities/ui/DailyMissionDetailsForm.h"
#include "game/activities/ui/DailyMissionForm.h"
#include "game/activities/ui/TaskBoxTipForm.h"
#include "game/activities/ui/TaskCompleteTipForm.h"
#include "game/activities/ui/TaskFrom.h"
#include "game/activities/ui/TaskLevelDetailsFrom.h"

namespace game::activities {

void RegisterClasses(Registries& registries) {
    engine::ComponentRegistry& c = registries.components;
    c.Register<TaskCompleteTipForm>("GameMain.TaskCompleteTipForm");
    c.Register<TaskLevelDetailsFrom>("GameMain.TaskLevelDetailsFrom");
    c.Register<TaskFrom>("GameMain.TaskFrom");
    c.Register<TaskBoxTipForm>("GameMain.TaskBoxTipForm");
    c.Register<DailyMissionForm>("GameMain.DailyMissionForm");
    c.Register<DailyMissionDetailsForm>("GameMain.DailyMissionDetailsForm");
}

} // namespace game::activities
