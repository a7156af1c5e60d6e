/*
 * Registers the guide forms and the chapter-map behaviours under their "GameMain." names, the
 * strings by which the component registry knows these types; renaming a C++ class must leave the
 * strings as they are.
 */
#include "game/campaign/CampaignRegistration.h"

#include "game/campaign/BattleLineManager.h"
#include "game/campaign/DrawPathLine.h"
#include "game/campaign/DrawPathPoint.h"
#include "game/campaign/NewGuideForm.h"

namespace game::campaign {

void RegisterClasses(Registries& registries) {
    registries.components.Register<NewGuideForm>("GameMain.NewGuideForm");
    registries.components.Register<EmptyGuideForm>("GameMain.EmptyGuideForm");
    registries.components.Register<BattleLineManager>("GameMain.BattleLineManager");
    registries.components.Register<DrawPathLine>("GameMain.DrawPathLine");
    registries.components.Register<DrawPathPoint>("GameMain.DrawPathPoint");
}

} // namespace game::campaign
