/*
 * Ties ten relic and recruit form classes to string names in the component registry, so that a
 * form can be looked up by name instead of by type. RegisterClasses does this in one pass over the
 * registry it is handed and keeps nothing itself. Each string is a key of its own, separate from
 * the C++ class name, so renaming a class leaves its key unchanged.
 */
#include "game/relics/RelicsRegistration.h"

#include "game/relics/ui/OpenBoxForm.h"
#include "game/relics/ui/RecruitForm.h"
#include "game/relics/ui/RecruitGetRoleForm.h"
#include "game/relics/ui/RecruitProbabilityDetailsForm.h"
#include "game/relics/ui/RelicForm.h"
#include "game/relics/ui/RelicPokedexForm.h"
#include "game/relics/ui/RelicPopupForms.h"
#include "game/relics/ui/RelicWearForm.h"

namespace game::relics {

void RegisterClasses(Registries& registries) {
    engine::ComponentRegistry& c = registries.components;
    c.Register<RecruitGetRoleForm>("GameMain.RecruitGetRoleForm");
    c.Register<OpenBoxForm>("GameMain.OpenBoxForm");
    c.Register<RecruitForm>("GameMain.RecruitForm");
    c.Register<RecruitProbabilityDetailsForm>("GameMain.RecruitProbabilityDetailsForm");
    c.Register<RelicForm>("GameMain.RelicForm");
    c.Register<RelicBoxLevelPopupForm>("GameMain.RelicBoxLevelPopupForm");
    c.Register<RelicWearForm>("GameMain.RelicWearForm");
    c.Register<RelicTalentInfoForm>("GameMain.RelicTalentInfoForm");
    c.Register<RelicPokedexForm>("GameMain.RelicPokedexForm");
    c.Register<RelicGetPopupForm>("GameMain.RelicGetPopupForm");
}

} // namespace game::relics
