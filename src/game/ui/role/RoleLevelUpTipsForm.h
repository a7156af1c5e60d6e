#pragma once
// Form 249, the breakthrough confirmation: the combat power now and after the step, the step's cost
// with the held counts, and the skill section of its page; confirming runs the opener's action and
// closes, cancelling only closes.
#include <any>
#include <memory>
#include <vector>

#include "game/heroes/VOItemInfo.h"
#include "game/ui/UIFormBase.h"
#include "game/ui/UIPanelLogicBase.h"
#include "game/ui/role/RoleLevelUpTipsFormData.h"

namespace uikit {
class Button;
class Controller;
class GObject;
class ListView;
class Loader;
class TextField;
} // namespace uikit

namespace game {

// One cost cell: the item's icon and "held/needed", both in the compact number form.
class RoleLevelUpFormConsumeItem : public UIPanelLogicBase {
public:
    explicit RoleLevelUpFormConsumeItem(uikit::GComponent* root) : UIPanelLogicBase(root) {}
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(const VOItemInfo& itemInfo);
    // "held/needed" for the counts.
    static std::string CountText(int held, int needed);

private:
    uikit::Loader* m_Icon = nullptr;
    uikit::TextField* m_Text = nullptr;
};

// A skill cell of the level-up pop-ups: its icon, level and name (the authored pages fill them).
class RoleLevelUpSuccessTipsSkillItem : public UIPanelLogicBase {
public:
    explicit RoleLevelUpSuccessTipsSkillItem(uikit::GComponent* root) : UIPanelLogicBase(root) {}
    void OnInitUI(uikit::GComponent* root) override;

private:
    uikit::Loader* m_SkillIcon = nullptr;
    uikit::TextField* m_SkillLevelText = nullptr;
    uikit::TextField* m_SkillNameText = nullptr;
};

class RoleLevelUpTipsForm : public UIFormBase {
public:
    RoleLevelUpTipsForm() = default;
    RoleLevelUpTipsForm(const RoleLevelUpTipsForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    // User data: a RoleLevelUpTipsFormData.
    void OnOpen(const std::any& userData) override;

    void OnBtnConfirmClick();
    void OnBtnCancelClick();

    uikit::ListView* CostList() const { return m_CostList; }
    uikit::Button* SureBtn() const { return m_SureBtn; }
    uikit::Button* CancelBtn() const { return m_CancelBtn; }

private:
    void PlayOpenAni();
    // Logs what is wrong with the open data; true when the form can be filled.
    bool CheckData();
    void UpdateUI();
    void UpdateCE();
    void UpdateSkillUI() {}
    void UpdateConsumeList();
    void OnConsumeItemRender(int index, uikit::GObject* item);

    std::shared_ptr<RoleLevelUpTipsFormData> m_Data;
    uikit::TextField* m_SkillTitle = nullptr;
    uikit::TextField* m_BattleText = nullptr;
    uikit::TextField* m_BattleNum1Text = nullptr;
    uikit::TextField* m_BattleNum2Text = nullptr;
    uikit::ListView* m_CostList = nullptr;
    uikit::Button* m_CancelBtn = nullptr;
    uikit::Button* m_SureBtn = nullptr;
    uikit::Controller* m_Ctrl = nullptr;
    std::vector<std::unique_ptr<RoleLevelUpFormConsumeItem>> m_ConsumeItems;
};

} // namespace game
