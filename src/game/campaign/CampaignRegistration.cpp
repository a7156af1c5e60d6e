#include "game/campaign/CampaignRegistration.h"

#include "game/campaign/NewGuideForm.h"

namespace game::campaign {

void RegisterClasses(Registries& registries) {
    registries.components.Register<NewGuideForm>("GameMain.NewGuideForm");
    registries.components.Register<EmptyGuideForm>("GameMain.EmptyGuideForm");
}

} // namespace game::campaign
