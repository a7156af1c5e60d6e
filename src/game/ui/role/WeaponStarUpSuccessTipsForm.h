#pragma once
// Form 252, the weapon star-up result: the weapon's icon, its level cap before and the new cap counting
// up, its description for the hero, and the star banner animated to the new star. A tap on "close"
// closes it.
#include <any>
#include <optional>

#include "game/ui/UIFormBase.h"
#include "game/ui/role/RolePopupParts.h"
#include "game/ui/role/WeaponStarUpSuccessTipsFormData.h"

namespace uikit {
class Controller;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class WeaponStarUpSuccessTipsForm : public UIFormBase {
public:
    WeaponStarUpSuccessTipsForm() = default;
    WeaponStarUpSuccessTipsForm(const WeaponStarUpSuccessTipsForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    // User data: a WeaponStarUpSuccessTipsFormData.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The weapon's new star unlocks an attribute (stars 1, 3 and 5).
    bool HasUnlockAttr() const;

private:
    std::optional<WeaponStarUpSuccessTipsFormData> m_FormData;
    uikit::Controller* m_CtrlStarAni = nullptr;
    uikit::Controller* m_CtrlShow = nullptr;
    uikit::Loader* m_IconLoader = nullptr;
    uikit::TextField* m_TextLvLimitNum1 = nullptr;
    uikit::TextField* m_TextLvLimitNum2 = nullptr;
    uikit::TextField* m_TextWeaponDesc = nullptr;
    rolepopup::TweenSet m_Tweens;
};

} // namespace game
