#pragma once
// Form 250, the breakthrough result: the values the step changed (level cap, attack, attack speed, HP)
// from old to new with staggered count-ups, and the skill section of the breakthrough's page. A tap on
// "close" closes it.
#include <any>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/UIFormBase.h"
#include "game/ui/UIPanelLogicBase.h"
#include "game/ui/role/RolePopupParts.h"

namespace uikit {
class Controller;
class GObject;
class ListView;
class TextField;
} // namespace uikit

namespace game {

class VOAttributeInfo;

// The skill section of the result: its caption and the three skill cells (filled by the authored
// pages).
class RoleLevelUpSuccessTipsSkillPanel : public UIPanelLogicBase {
public:
    explicit RoleLevelUpSuccessTipsSkillPanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}
    void OnInitUI(uikit::GComponent* root) override;

private:
    uikit::TextField* m_SkillTipsText = nullptr;
};

class RoleLevelUpSuccessTipsForm : public UIFormBase {
public:
    RoleLevelUpSuccessTipsForm() = default;
    RoleLevelUpSuccessTipsForm(const RoleLevelUpSuccessTipsForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    // User data: a RoleLevelUpSuccessTipsFormData.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The rows of the hero before and after: the level cap and the attack speed and HP when they
    // differ by more than 1, the attack when it differs at all.
    void UpdateAttr(const std::vector<VONewRoleInfo>& vORoleInfos);
    void OnMaskCloseClick();
    static std::vector<rolepopup::PropertyRow>
    ChangedRows(int capBefore, int capAfter, const VOAttributeInfo& was, const VOAttributeInfo& now);

    const std::vector<rolepopup::PropertyRow>& Rows() const { return m_AttrDict; }
    uikit::ListView* PropertyList() const { return m_PropertyList; }

private:
    void InitBase();
    void PlayOpenAni();
    void UpdateUI();
    void OnAttrItemRender(int index, uikit::GObject* item);

    std::vector<rolepopup::PropertyRow> m_AttrDict;
    uikit::GComponent* m_MainPanel = nullptr;
    uikit::ListView* m_PropertyList = nullptr;
    uikit::Controller* m_Ctrl = nullptr;
    int m_ShowType = 0;
    std::vector<VONewRoleInfo> m_RoleInfos;
    rolepopup::TweenSet m_Tweens;
};

} // namespace game
