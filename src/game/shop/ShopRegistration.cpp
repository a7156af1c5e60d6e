#include "game/shop/ShopRegistration.h"

#include "game/shop/CommonGetRewardForm.h"
#include "game/shop/ui/AdsTicketForm.h"

namespace game::shop {

void RegisterClasses(Registries& registries) {
    engine::ComponentRegistry& c = registries.components;
    c.Register<CommonGetRewardForm>("GameMain.CommonGetRewardForm");
    c.Register<AdsTicketForm>("GameMain.AdsTicketForm");
}

} // namespace game::shop
