#include "game/campaign/CampaignRegistration.h"

#include "game/campaign/NewGuideForm.h"

namespace game::campaign {

void RegisterClasses(Registries& registries) {
    registries.components.Register<NewGuideForm>("GameMain.NewGuideForm");
}

} // namespace game::campaign
