/*
 * Ties each UI component type to the "GameMain." name it is registered under. RegisterClasses runs
 * straight through with no conditions: the toolkit's components go in first, then this game's
 * helpers, forms and controls. All entries land in the one component registry of the Registries
 * passed in. A new UI component needs both its header above and a line in this list.
 */
#include "game/ui/UIRegistration.h"

#include "game/ui/AutoSize.h"
#include "game/ui/BossWarningForm.h"
#include "game/ui/CloudAnimForm.h"
#include "game/ui/CommonConfirmTipsForm.h"
#include "game/ui/EmptyMaskForm.h"
#include "game/ui/FGuiFormHelper.h"
#include "game/ui/FGuiGroupHelper.h"
#include "game/ui/InfoTipForm.h"
#include "game/ui/IpadMaskForm.h"
#include "game/ui/MaskForm.h"
#include "game/ui/NumberJump.h"
#include "game/ui/PropCollectAnimForm.h"
#include "game/ui/PropInfoForm.h"
#include "game/ui/PropsTipsForm.h"
#include "game/ui/QuickBuyOrGetItemForm.h"
#include "game/ui/ScrollEdgeControl.h"
#include "game/ui/SwitchToggleImage.h"
#include "game/ui/TimeControl.h"
#include "game/ui/TipsForm.h"
#include "game/ui/UICompatibility.h"
#include "game/ui/UITextLoadingEffect.h"
#include "game/ui/role/BreakthroughRewardForm.h"
#include "game/ui/role/RoleEquipCultivateForm.h"
#include "game/ui/role/RoleForm.h"
#include "game/ui/role/RoleLevelUpSuccessTipsForm.h"
#include "game/ui/role/RoleLevelUpTipsForm.h"
#include "game/ui/role/UpgradeSuccessTipsForm.h"
#include "game/ui/role/WeaponStarUpSuccessTipsForm.h"
#include "game/ui/role/WeaponUpgradeGalleryForm.h"
#include "uikit/UIKitRegistration.h"

namespace game::ui {

// Only the components registry is used here; the rest of Registries is left untouched.
void RegisterClasses(Registries& registries) {
    engine::ComponentRegistry& c = registries.components;
    // The toolkit registers its own scene components through its own function, so they are not
    // repeated below.
    uikit::RegisterComponents(c);
    // The name is a separate string, not derived from the C++ type: renaming a class leaves its
    // registered name as it was, and the two must be kept paired by hand.
    c.Register<FGuiFormHelper>("GameMain.FGuiFormHelper");
    c.Register<FGuiGroupHelper>("GameMain.FGuiGroupHelper");
    c.Register<CommonConfirmTipsForm>("GameMain.CommonConfirmTipsForm");
    c.Register<RoleForm>("GameMain.RoleForm");
    c.Register<RoleEquipCultivateForm>("GameMain.RoleEquipCultivateForm");
    c.Register<TipsForm>("GameMain.TipsForm");
    c.Register<InfoTipForm>("GameMain.InfoTipForm");
    c.Register<PropCollectAnimForm>("GameMain.PropCollectAnimForm");
    c.Register<CloudAnimForm>("GameMain.CloudAnimForm");
    c.Register<IpadMaskForm>("GameMain.IpadMaskForm");
    c.Register<MaskForm>("GameMain.MaskForm");
    c.Register<EmptyMaskForm>("GameMain.EmptyMaskForm");
    c.Register<QuickBuyOrGetItemForm>("GameMain.QuickBuyOrGetItemForm");
    c.Register<BossWarningForm>("GameMain.BossWarningForm");
    // From here to UITextLoadingEffect come the small controls, which sit on objects of their own
    // and are not forms.
    c.Register<ScrollEdgeControl>("GameMain.ScrollEdgeControl");
    c.Register<SwitchToggleImage>("GameMain.SwitchToggleImage");
    c.Register<TimeControl>("GameMain.TimeControl");
    c.Register<NumberJump>("GameMain.NumberJump");
    c.Register<UICompatibility>("GameMain.UICompatibility");
    c.Register<AutoSize>("GameMain.AutoSize");
    c.Register<UITextLoadingEffect>("GameMain.UITextLoadingEffect");
    // These are forms again; the grouping serves only the reader.
    c.Register<PropInfoForm>("GameMain.PropInfoForm");
    c.Register<PropsTipsForm>("GameMain.PropsTipsForm");
    // The hero screens' pop-ups.
    c.Register<UpgradeSuccessTipsForm>("GameMain.UpgradeSuccessTipsForm");
    // Concrete forms are listed by their own names. Their shared base WindowForm has no entry, so
    // it cannot be looked up through this list.
    c.Register<BreakthroughRewardForm>("GameMain.BreakthroughRewardForm");
    c.Register<RoleLevelUpTipsForm>("GameMain.RoleLevelUpTipsForm");
    c.Register<RoleLevelUpSuccessTipsForm>("GameMain.RoleLevelUpSuccessTipsForm");
    c.Register<WeaponUpgradeGalleryForm>("GameMain.WeaponUpgradeGalleryForm");
    c.Register<WeaponStarUpSuccessTipsForm>("GameMain.WeaponStarUpSuccessTipsForm");
}

} // namespace game::ui
