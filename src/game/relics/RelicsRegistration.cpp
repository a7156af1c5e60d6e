#include "game/relics/RelicsRegistration.h"

#include "game/relics/ui/OpenBoxForm.h"
#include "game/relics/ui/RecruitForm.h"
#include "game/relics/ui/RecruitGetRoleForm.h"
#include "game/relics/ui/RecruitProbabilityDetailsForm.h"
#include "game/relics/ui/RelicForm.h"

namespace game::relics {

void RegisterClasses(Registries& registries) {
    engine::ComponentRegistry& c = registries.components;
    c.Register<RecruitGetRoleForm>("GameMain.RecruitGetRoleForm");
    c.Register<OpenBoxForm>("GameMain.OpenBoxForm");
    c.Register<RecruitForm>("GameMain.RecruitForm");
    c.Register<RecruitProbabilityDetailsForm>("GameMain.RecruitProbabilityDetailsForm");
    c.Register<RelicForm>("GameMain.RelicForm");
    c.Register<RelicBoxLevelPopupForm>("GameMain.RelicBoxLevelPopupForm");
}

} // namespace game::relics
