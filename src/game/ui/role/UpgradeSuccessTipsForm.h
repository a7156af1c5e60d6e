#pragma once
// Form 209, the star-up pop-up of a hero or of a hero's weapon: the star banner animated to the new
// star, one banner per changed property (level cap, attack, attack speed, HP) with the value before and
// the value after counting up, 0.1 s apart, and for a hero the star skill the new star unlocks. A tap on
// "close" closes it.
#include <any>
#include <string>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/role/RolePopupParts.h"

namespace uikit {
class Controller;
class GObject;
class ListView;
class TextField;
} // namespace uikit

namespace game {

class VOAttributeInfo;

class UpgradeSuccessTipsForm : public FGuiForm {
public:
    UpgradeSuccessTipsForm() = default;
    UpgradeSuccessTipsForm(const UpgradeSuccessTipsForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    // User data: an UpgradeSuccessTipsFormData.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The rows of the hero (or weapon) before and after, in list order.
    void ShowRolePromote(const std::vector<VONewRoleInfo>& vORoleInfos);
    void ShowEquipPromote(const std::vector<VONewWeaponInfo>& vOEquipInfos, int roleId);
    void PlayOpenAni(int starNum);
    // The rows of a star step in list order: the level cap, attack, attack speed and HP, each only when
    // its value changed.
    static std::vector<rolepopup::PropertyRow>
    PromoteRows(int capBefore, int capAfter, const VOAttributeInfo& was, const VOAttributeInfo& now);

    const std::vector<rolepopup::PropertyRow>& Rows() const { return m_KeyValuePairs; }
    uikit::ListView* PropertyBannerList() const { return m_PropertyBannerList; }

private:
    void OnItemRenderer(int index, uikit::GObject* item);
    void ShowRows(std::vector<rolepopup::PropertyRow> rows);

    std::vector<rolepopup::PropertyRow> m_KeyValuePairs;
    uikit::ListView* m_PropertyBannerList = nullptr;
    uikit::Controller* m_CtrlStarAni = nullptr;
    uikit::TextField* starDataTitle = nullptr;
    uikit::TextField* starData = nullptr;
    rolepopup::TweenSet m_Tweens;
};

} // namespace game
