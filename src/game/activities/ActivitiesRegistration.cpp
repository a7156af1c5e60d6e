/*
 * Fills the component registry with the activity forms, binding each class to a name that starts
 * with "GameMain.". RegisterClasses is the single entry point and keeps no state of its own: it
 * writes into the registries the caller passes in, of which it touches just the component one. A
 * form can be found there by its name once this has run.
 */
#include "game/activities/ActivitiesRegistration.h"

#include "game/activities/ui/DailyMissionDetailsForm.h"
#include "game/activities/ui/DailyMissionForm.h"
#include "game/activities/ui/MonsterManualForm.h"
#include "game/activities/ui/OffLineRewardForm.h"
#include "game/activities/ui/SevenDayAdRewardForm.h"
#include "game/activities/ui/SigninForm.h"
#include "game/activities/ui/SurviveWayForm.h"
#include "game/activities/ui/TaskBoxTipForm.h"
#include "game/activities/ui/TaskCompleteTipForm.h"
#include "game/activities/ui/TaskFrom.h"
#include "game/activities/ui/TaskLevelDetailsFrom.h"
#include "game/activities/ui/TrialLandBuffSelectForm.h"
#include "game/activities/ui/TrialLandForm.h"
#include "game/activities/ui/TrialLandMonsterSelectForm.h"
#include "game/activities/ui/TrialLandPauseForm.h"
#include "game/activities/ui/VaultForm.h"

namespace game::activities {

// Each string repeats its class name letter for letter, TaskFrom and TaskLevelDetailsFrom
// included. The compiler does not compare the two, so renaming a class leaves its registered name
// as it was.
void RegisterClasses(Registries& registries) {
    engine::ComponentRegistry& c = registries.components;
    c.Register<TaskCompleteTipForm>("GameMain.TaskCompleteTipForm");
    c.Register<TaskLevelDetailsFrom>("GameMain.TaskLevelDetailsFrom");
    c.Register<TaskFrom>("GameMain.TaskFrom");
    c.Register<TaskBoxTipForm>("GameMain.TaskBoxTipForm");
    c.Register<OffLineRewardForm>("GameMain.OffLineRewardForm");
    c.Register<VaultForm>("GameMain.VaultForm");
    c.Register<SigninForm>("GameMain.SigninForm");
    c.Register<SurviveWayForm>("GameMain.SurviveWayForm");
    c.Register<MonsterManualForm>("GameMain.MonsterManualForm");
    c.Register<SevenDayAdRewardForm>("GameMain.SevenDayAdRewardForm");
    c.Register<TrialLandForm>("GameMain.TrialLandForm");
    c.Register<TrialLandBuffSelectForm>("GameMain.TrialLandBuffSelectForm");
    c.Register<TrialLandMonsterSelectForm>("GameMain.TrialLandMonsterSelectForm");
    c.Register<TrialLandPauseForm>("GameMain.TrialLandPauseForm");
    c.Register<DailyMissionForm>("GameMain.DailyMissionForm");
    c.Register<DailyMissionDetailsForm>("GameMain.DailyMissionDetailsForm");
}

} // namespace game::activities
