/*
 * Ties the shop's form and box classes to the names under which the component registry knows them.
 * RegisterClasses makes one entry per class in the registry handed in by the caller and keeps no
 * state of its own.
 */
#include "game/shop/ShopRegistration.h"

#include "game/shop/AdsBox.h"
#include "game/shop/CommonGetRewardForm.h"
#include "game/shop/ui/AdsForm.h"
#include "game/shop/ui/AdsTicketForm.h"
#include "game/shop/ui/BattlePassForm.h"
#include "game/shop/ui/FirstImpulseForm.h"
#include "game/shop/ui/GiftForms.h"
#include "game/shop/ui/HeroGiftBagForm.h"
#include "game/shop/ui/MallForm.h"
#include "game/shop/ui/MallOpenBoxGiftForm.h"
#include "game/shop/ui/PermanentAdFreeForm.h"
#include "game/shop/ui/RecommendGiftForm.h"
#include "game/shop/ui/RoleGiftForms.h"
#include "game/shop/ui/UpFundForm.h"
#include "game/shop/ui/VipForm.h"
#include "game/shop/ui/VipLevelTipsForm.h"

namespace game::shop {

void RegisterClasses(Registries& registries) {
    // A reference, so the entries land in the caller's registries and not in a local copy.
    engine::ComponentRegistry& c = registries.components;
    // Each name is "GameMain." followed by the class name, although the C++ classes live in other
    // namespaces. The name is a plain string that the compiler does not compare with the type, so
    // renaming a class leaves its entry unchanged. A new form needs its header included above as
    // well as its line here.
    c.Register<CommonGetRewardForm>("GameMain.CommonGetRewardForm");
    c.Register<AdsTicketForm>("GameMain.AdsTicketForm");
    c.Register<VipForm>("GameMain.VipForm");
    c.Register<VipLevelTipsForm>("GameMain.VipLevelTipsForm");
    c.Register<PermanentAdFreeForm>("GameMain.PermanentAdFreeForm");
    c.Register<AdsForm>("GameMain.AdsForm");
    c.Register<AdsBox>("GameMain.AdsBox");
    c.Register<BattlePassForm>("GameMain.BattlePassForm");
    c.Register<UpFundForm>("GameMain.UpFundForm");
    c.Register<SuperCardGiftBagForm>("GameMain.SuperCardGiftBagForm");
    c.Register<LushBenefitPackageForm>("GameMain.LushBenefitPackageForm");
    c.Register<BuyMagnetEffectForm>("GameMain.BuyMagnetEffectForm");
    c.Register<FirstImpulseForm>("GameMain.FirstImpulseForm");
    c.Register<RecommendGiftForm>("GameMain.RecommendGiftForm");
    c.Register<MallForm>("GameMain.MallForm");
    c.Register<MallOpenBoxGiftForm>("GameMain.MallOpenBoxGiftForm");
    c.Register<RosaliaGiftForm>("GameMain.RosaliaGiftForm");
    c.Register<RoleDaricGiftForm>("GameMain.RoleDaricGiftForm");
    c.Register<RoleOmegaGiftForm>("GameMain.RoleOmegaGiftForm");
    c.Register<RoleJarrowGiftForm>("GameMain.RoleJarrowGiftForm");
    c.Register<HeroGiftBagForm>("GameMain.HeroGiftBagForm");
}

} // namespace game::shop
